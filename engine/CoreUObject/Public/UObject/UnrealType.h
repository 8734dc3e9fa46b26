#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

#include <new>

// A reflected variable of a structure, a class or a function's parameter block: where its value
// lies and how to build, copy, destroy and write it as text (the engine's text form).
class COREUOBJECT_API UProperty : public UField
{
	DECLARE_ABSTRACT_INTRINSIC_CLASS(UProperty, UField, CLASS_Abstract, CASTCLASS_UField | CASTCLASS_UProperty)

public:
	using UField::UField;

	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetSize() const { return ArrayDim * ElementSize; }
	virtual int32 GetMinAlignment() const { return 1; }

	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal +
		                                    ElementSize * ArrayIndex);
	}
	template <typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal +
		                                          ElementSize * ArrayIndex);
	}

	// Builds, destroys and copies all ArrayDim values at Dest (the value, not its container).
	virtual void InitializeValue(void* Dest) const = 0;
	virtual void DestroyValue(void* Dest) const = 0;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const = 0;
	void CopySingleValue(void* Dest, const void* Src) const { CopyValuesInternal(Dest, Src, 1); }
	void CopyCompleteValue(void* Dest, const void* Src) const { CopyValuesInternal(Dest, Src, ArrayDim); }
	// Copies the value into a thunk's variable of the property's native type.
	virtual void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }

	void InitializeValue_InContainer(void* Container) const
	{
		InitializeValue(ContainerPtrToValuePtr<void>(Container));
	}
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr<void>(Container)); }

	// Appends the first value at PropertyValue in the engine's text form.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const = 0;
	// Reads one value in the engine's text form into Data; returns the text after it, or nullptr
	// with Data unchanged when the text does not parse.
	virtual const TCHAR* ImportText(const TCHAR* Buffer, void* Data) const = 0;
	// Reads the whole text (surrounding blanks allowed) as one value; false, with Data unchanged,
	// when it does not parse or something follows the value.
	bool ImportTextWhole(FStringView Text, void* Data) const;

	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	FName RepNotifyFunc;
	int32 Offset_Internal = 0;
	UProperty* PropertyLinkNext = nullptr;
};

// The value handling every property of a plain native type shares.
template <typename InTCppType, typename TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	using TCppType = InTCppType;

	explicit TProperty(const FObjectInitializer& ObjectInitializer) : TInPropertyBaseClass(ObjectInitializer)
	{
		this->ElementSize = sizeof(TCppType);
	}

	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	static const TCppType& GetPropertyValue(const void* Address) { return *static_cast<const TCppType*>(Address); }
	static void SetPropertyValue(void* Address, const TCppType& Value) { *static_cast<TCppType*>(Address) = Value; }

	int32 GetMinAlignment() const override { return alignof(TCppType); }

	void InitializeValue(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			::new (static_cast<TCppType*>(Dest) + Index) TCppType();
		}
	}
	void DestroyValue(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			(static_cast<TCppType*>(Dest) + Index)->~TCppType();
		}
	}
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			static_cast<TCppType*>(Dest)[Index] = static_cast<const TCppType*>(Src)[Index];
		}
	}
};

class COREUOBJECT_API UNumericProperty : public UProperty
{
	DECLARE_ABSTRACT_INTRINSIC_CLASS(UNumericProperty, UProperty, CLASS_Abstract,
	                                 CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UNumericProperty)

public:
	using UProperty::UProperty;
};

using TFloatPropertyBase = TProperty<float, UNumericProperty>;
using TIntPropertyBase = TProperty<int32, UNumericProperty>;

// Text form: printf "%f", so 1.0 reads "1.000000".
class COREUOBJECT_API UFloatProperty : public TFloatPropertyBase
{
	DECLARE_INTRINSIC_CLASS(UFloatProperty, TFloatPropertyBase, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UNumericProperty |
	                            CASTCLASS_UFloatProperty)

public:
	using TFloatPropertyBase::TFloatPropertyBase;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data) const override;
};

// Text form: decimal.
class COREUOBJECT_API UIntProperty : public TIntPropertyBase
{
	DECLARE_INTRINSIC_CLASS(UIntProperty, TIntPropertyBase, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UNumericProperty |
	                            CASTCLASS_UIntProperty)

public:
	using TIntPropertyBase::TIntPropertyBase;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data) const override;
};

// A native one-byte bool or one bit of a bit field. The value address is the byte that holds
// it: FieldMask selects the bits that make the value, ByteMask is what a true value stores.
// Text form: True / False (read in any letter case).
class COREUOBJECT_API UBoolProperty : public UProperty
{
	DECLARE_INTRINSIC_CLASS(UBoolProperty, UProperty, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UBoolProperty)

public:
	using TCppType = bool;

	explicit UBoolProperty(const FObjectInitializer& ObjectInitializer);

	// Finds the byte and the bit by running SetBitFunc on a zeroed block of SizeOfOuter bytes.
	void SetBoolSize(uint32 InElementSize, bool bIsNativeBool, SIZE_T SizeOfOuter, void (*SetBitFunc)(void* Outer));
	bool IsNativeBool() const { return FieldMask == 0xFF; }

	static bool GetDefaultPropertyValue() { return false; }
	bool GetPropertyValue(const void* Address) const { return (*static_cast<const uint8*>(Address) & FieldMask) != 0; }
	void SetPropertyValue(void* Address, bool Value) const;

	void InitializeValue(void* Dest) const override;
	void DestroyValue(void* Dest) const override {}
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	// The thunk's variable is a native bool.
	void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data) const override;

	uint8 ByteMask = 1;
	uint8 FieldMask = 0xFF;
};

using TStrPropertyBase = TProperty<FString, UProperty>;

// Text form: double quotes with the escapes \" \\ \n \r \t and \uXXXX (one 16-bit unit); every
// unit outside 0x20-0x7E is written escaped.
class COREUOBJECT_API UStrProperty : public TStrPropertyBase
{
	DECLARE_INTRINSIC_CLASS(UStrProperty, TStrPropertyBase, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UStrProperty)

public:
	using TStrPropertyBase::TStrPropertyBase;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data) const override;
};

using TObjectPropertyBase = TProperty<UObject*, UProperty>;

// A reference to an object of PropertyClass. Text form: the object's path name, or None.
class COREUOBJECT_API UObjectPropertyBase : public TObjectPropertyBase
{
	DECLARE_INTRINSIC_CLASS(UObjectPropertyBase, TObjectPropertyBase, CLASS_Abstract,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UObjectPropertyBase)

public:
	using TObjectPropertyBase::TObjectPropertyBase;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data) const override;

	UClass* PropertyClass = nullptr;

protected:
	// Whether the property may hold Object (not null).
	virtual bool AllowObject(const UObject* Object) const;
};

class COREUOBJECT_API UObjectProperty : public UObjectPropertyBase
{
	DECLARE_INTRINSIC_CLASS(UObjectProperty, UObjectPropertyBase, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UObjectPropertyBase |
	                            CASTCLASS_UObjectProperty)

public:
	using UObjectPropertyBase::UObjectPropertyBase;
};

// A reference to a class that is MetaClass or derives from it; PropertyClass is UClass.
class COREUOBJECT_API UClassProperty : public UObjectProperty
{
	DECLARE_INTRINSIC_CLASS(UClassProperty, UObjectProperty, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UObjectPropertyBase |
	                            CASTCLASS_UObjectProperty | CASTCLASS_UClassProperty)

public:
	using TCppType = UClass*;
	using UObjectProperty::UObjectProperty;

	static UClass* GetDefaultPropertyValue() { return nullptr; }

	UClass* MetaClass = nullptr;

protected:
	bool AllowObject(const UObject* Object) const override;
};

// A value of a reflected structure. Text form: the structure's, "(X=0.000000,Y=0.000000,Z=0.000000)".
class COREUOBJECT_API UStructProperty : public UProperty
{
	DECLARE_INTRINSIC_CLASS(UStructProperty, UProperty, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UProperty | CASTCLASS_UStructProperty)

public:
	// The one native structure the engine describes.
	using TCppType = FVector;
	using UProperty::UProperty;

	void SetStruct(UScriptStruct* InStruct);
	int32 GetMinAlignment() const override { return Struct->GetMinAlignment(); }

	void InitializeValue(void* Dest) const override;
	void DestroyValue(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data) const override;

	UScriptStruct* Struct = nullptr;
};
