#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Script.h"

#include <unordered_map>
#include <vector>

class UProperty;
struct FFrame;

// A reflected member of a structure: a property or a function. Fields of one structure form a
// singly linked list through Next.
class COREUOBJECT_API UField : public UObject
{
	DECLARE_INTRINSIC_CLASS(UField, UObject, CLASS_Abstract, CASTCLASS_UField)

public:
	using UObject::UObject;

	UField* Next = nullptr;
};

// A reflected structure: a super structure, its properties (Children, in declaration order)
// and the layout they make.
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_INTRINSIC_CLASS(UStruct, UField, CLASS_None, CASTCLASS_UField | CASTCLASS_UStruct)

public:
	using UField::UField;
	UStruct(FName InName, EObjectFlags InFlags, int32 InSize, int32 InAlignment);

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	// True when this structure is SomeBase or derives from it.
	bool IsChildOf(const UStruct* SomeBase) const;

	int32 GetPropertiesSize() const { return PropertiesSize; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	int32 GetMinAlignment() const { return MinAlignment; }

	// Puts a field at the front of Children.
	void AddCppProperty(UField* Field);
	// Chains the properties for iteration: own properties in declaration order, then the super
	// structure's; takes their alignment into the structure's.
	virtual void Link();
	void StaticLink() { Link(); }

	UField* Children = nullptr;
	// The first of this structure's properties, own first; each continues in PropertyLinkNext.
	UProperty* PropertyLink = nullptr;

protected:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
};

// A reflected native structure (FVector). Its values are built, copied and written as text
// through its properties.
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UScriptStruct, UStruct, CLASS_None,
	                        CASTCLASS_UField | CASTCLASS_UStruct | CASTCLASS_UScriptStruct)

public:
	using UStruct::UStruct;

	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;
	void CopyScriptStruct(void* Dest, const void* Src) const;
	// "(Name=Value,...)" in declaration order.
	void ExportText(FString& ValueStr, const void* Value) const;
	// Reads "(Name=Value,...)", fields in any order, each at most once; fields not named keep
	// their value. Returns the text after the closing parenthesis, or nullptr (Value unchanged)
	// when the text does not parse.
	const TCHAR* ImportText(const TCHAR* Buffer, void* Value) const;
};

// A reflected function: its parameters are its properties, laid out as a parameter block.
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UFunction, UStruct, CLASS_None, CASTCLASS_UField | CASTCLASS_UStruct | CASTCLASS_UFunction)

public:
	using UStruct::UStruct;

	UClass* GetOwnerClass() const;
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(SuperStruct); }
	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	// The body the script machine runs: the native thunk, or a script handler that a run-time
	// class points at its own dispatcher.
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	// Takes the thunk registered under this function's name in its owner class, if any.
	void Bind();
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL) const { Func(Obj, Stack, Z_Param__Result); }

	// Counts the parameters and finds the return value after the properties are in place.
	void Link() override;

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	// Offset of ReturnValue in the parameter block, or 0xFFFF without one.
	uint16 ReturnValueOffset = 0xFFFF;
	uint16 RPCId = 0;
	uint16 RPCResponseId = 0;

private:
	FNativeFuncPtr Func = nullptr;
};

// A reflected class: the engine's description of a native class, with how to construct it.
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UClass, UStruct, CLASS_None, CASTCLASS_UField | CASTCLASS_UStruct | CASTCLASS_UClass)

public:
	using ClassConstructorType = void (*)(const FObjectInitializer&);
	using ClassVTableHelperCtorCallerType = UObject* (*)(FVTableHelper& Helper);
	using ClassAddReferencedObjectsType = void (*)(UObject*, FReferenceCollector&);
	using StaticClassFunctionType = UClass* (*)();

	using UStruct::UStruct;
	UClass(EStaticConstructor, FName InName, uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
	       const TCHAR* InConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
	       ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
	       ClassAddReferencedObjectsType InClassAddReferencedObjects);

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	FName GetConfigName() const { return ClassConfigName; }

	// The class default object, made on the first request (after its super class's).
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <class T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject());
	}

	// Registers a thunk under a name; a function of that name takes it at once.
	void AddNativeFunction(FName InName, FNativeFuncPtr InPointer);
	FNativeFuncPtr FindNativeFunction(FName InName) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	// This class's function of that name, else its super classes'.
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	// This class's own functions, in the order they were added.
	const std::vector<UFunction*>& GetFunctions() const { return FunctionsInOrder; }

	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	FName ClassConfigName;
	UClass* ClassWithin = nullptr;
	UObject* ClassDefaultObject = nullptr;
	ClassConstructorType ClassConstructor = nullptr;
	ClassVTableHelperCtorCallerType ClassVTableHelperCtorCaller = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	// Numbers the unique names made for this class's instances.
	int32 ClassUnique = 0;

	struct FImplementedInterface
	{
		UClass* Class;
		int32 PointerOffset;
		bool bImplementedByK2;
	};
	std::vector<FImplementedInterface> Interfaces;

private:
	struct FNativeFunctionLookup
	{
		FName Name;
		FNativeFuncPtr Pointer;
	};

	std::vector<FNativeFunctionLookup> NativeFunctionLookupTable;
	std::unordered_map<FName, UFunction*> FuncMap;
	std::vector<UFunction*> FunctionsInOrder;
};

// One entry of a class's native-function table.
struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
};

struct COREUOBJECT_API FNativeFunctionRegistrar
{
	static void RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer);
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

// The static-class builder: creates the class object and stores it in ReturnClass at once, then
// gets the within and super classes, links to them, queues the class's registration in its
// package and last runs RegisterNativeFunc, which reaches the class through ReturnClass.
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                                               void (*RegisterNativeFunc)(), uint32 InSize, EClassFlags InClassFlags,
                                               EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
                                               UClass::ClassConstructorType InClassConstructor,
                                               UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
                                               UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
                                               UClass::StaticClassFunctionType InSuperClassFn,
                                               UClass::StaticClassFunctionType InWithinClassFn, bool bIsDynamic);

COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
