/*
 * Builds and links the runtime descriptions of classes and functions, and creates class default
 * objects. GetPrivateStaticClassBody makes a class object, attaches its super class, registers it
 * and then lets it fill its table of native functions. Functions later take their native pointer
 * from that table through Bind, and Link threads a struct's own properties in front of those of
 * its super. Function lookup and default-object creation both follow the super chain, so a class
 * needs its super set before either is used.
 */
#include "UObject/Class.h"

#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cstddef>

IMPLEMENT_INTRINSIC_CLASS(UField);
IMPLEMENT_INTRINSIC_CLASS(UStruct);
IMPLEMENT_INTRINSIC_CLASS(UFunction);
IMPLEMENT_INTRINSIC_CLASS(UClass);

UStruct::UStruct(FName InName, EObjectFlags InFlags, int32 InSize, int32 InAlignment)
    : UField(InName, InFlags), PropertiesSize(InSize), MinAlignment(InAlignment)
{
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	// The walk starts at this struct, so a struct counts as a child of itself. A null SomeBase
	// gives false, because the loop ends before null is compared.
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddCppProperty(UField* Field)
{
	// Adding at the front reverses the order: adding C, B, A leaves A, B, C.
	Field->Next = Children;
	Children = Field;
}

void UStruct::Link()
{
	PropertyLink = nullptr;
	// Tail addresses the link to fill next, so the first property needs no special case. After the
	// loop the last link is joined to the super's existing list, which is shared and not copied.
	// The super must therefore be linked first, or its properties would be missing from this
	// chain.
	UProperty** Tail = &PropertyLink;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (UProperty* Property = Cast<UProperty>(Field))
		{
			*Tail = Property;
			Tail = &Property->PropertyLinkNext;
			MinAlignment = std::max(MinAlignment, Property->GetMinAlignment());
		}
	}
	*Tail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	if (SuperStruct)
	{
		// An object of this struct contains its super's part, so its alignment can never be lower
		// than the super's.
		MinAlignment = std::max(MinAlignment, SuperStruct->MinAlignment);
	}
}

UClass* UFunction::GetOwnerClass() const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (UClass* Class = Cast<UClass>(Outer))
		{
			return Class;
		}
	}
	return nullptr;
}

void UFunction::Bind()
{
	if (const UClass* Owner = GetOwnerClass())
	{
		// When the owner has no native function of this name, Func keeps the value it had.
		if (const FNativeFuncPtr Native = Owner->FindNativeFunction(GetFName()))
		{
			Func = Native;
		}
	}
}

void UFunction::Link()
{
	UStruct::Link();
	// Both values are reset so that linking again does not count parameters twice. An offset of
	// 0xFFFF means that the function has no return value.
	NumParms = 0;
	ReturnValueOffset = 0xFFFF;
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
		}
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForInternal());
		}
	}
	// The size is kept in 16 bits, so a parameter block has to stay below 65536 bytes.
	ParmsSize = static_cast<uint16>(PropertiesSize);
}

UClass::UClass(EStaticConstructor, FName InName, uint32 InSize, EClassFlags InClassFlags,
               EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, EObjectFlags InFlags,
               ClassConstructorType InClassConstructor, ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
               ClassAddReferencedObjectsType InClassAddReferencedObjects)
    : UStruct(InName, InFlags, static_cast<int32>(InSize), alignof(std::max_align_t)), ClassFlags(InClassFlags),
      ClassCastFlags(InClassCastFlags), ClassConfigName(InConfigName), ClassConstructor(InClassConstructor),
      ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller), ClassAddReferencedObjects(InClassAddReferencedObjects)
{
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		// The parent's default object is made first, which by recursion builds the chain from the
		// root class downwards.
		if (UClass* Parent = GetSuperClass())
		{
			Parent->GetDefaultObject();
		}
		ForceRegistration();
		// The construction stores the object in ClassDefaultObject before the constructor runs,
		// so a constructor that asks for the default object gets the one being built.
		StaticConstructObject_Internal(this, GetOuter(), FName(FString(TEXT("Default__")) + GetName()),
		                               RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
	}
	// This is null only if no object exists and the caller passed false for bCreateIfNeeded, or if
	// the construction stored none.
	return ClassDefaultObject;
}

void UClass::AddNativeFunction(FName InName, FNativeFuncPtr InPointer)
{
	const auto Found = std::find_if(NativeFunctionLookupTable.begin(), NativeFunctionLookupTable.end(),
	                                [InName](const FNativeFunctionLookup& Entry) { return Entry.Name == InName; });
	// A second registration under the same name replaces the pointer, so the table holds at most
	// one entry for each name.
	if (Found != NativeFunctionLookupTable.end())
	{
		Found->Pointer = InPointer;
	}
	else
	{
		NativeFunctionLookupTable.push_back({InName, InPointer});
	}
	// A function object built before this call has already been bound, so it is given the new
	// pointer directly. Super classes are left out of the search, because their functions must
	// keep their own implementation.
	if (UFunction* Function = FindFunctionByName(InName, false))
	{
		Function->SetNativeFunc(InPointer);
	}
}

FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == InName)
		{
			return Entry.Pointer;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	// Indexing creates a null slot for a new name, which is how an addition is told from a
	// replacement below. A replacement takes over the old function's position, so FunctionsInOrder
	// keeps its order and gains no duplicate.
	UFunction*& Slot = FuncMap[FuncName];
	if (!Slot)
	{
		FunctionsInOrder.push_back(Function);
	}
	else
	{
		std::replace(FunctionsInOrder.begin(), FunctionsInOrder.end(), Slot, Function);
	}
	Slot = Function;
}

UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	// Without bIncludeSuper the loop ends after this class. With it, the nearest class wins, so an
	// override hides the function of its super.
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		const auto Found = Class->FuncMap.find(InName);
		if (Found != Class->FuncMap.end())
		{
			return Found->second;
		}
	}
	return nullptr;
}

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	Class->AddNativeFunction(FName(InName), InPointer);
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 Index = 0; Index < NumFunctions; ++Index)
	{
		RegisterFunction(Class, InArray[Index].NameUTF8, InArray[Index].Pointer);
	}
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                               void (*RegisterNativeFunc)(), uint32 InSize, EClassFlags InClassFlags,
                               EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
                               UClass::ClassConstructorType InClassConstructor,
                               UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
                               UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
                               UClass::StaticClassFunctionType InSuperClassFn,
                               UClass::StaticClassFunctionType InWithinClassFn, bool bIsDynamic)
{
	checkf(!bIsDynamic, "Dynamic classes are not supported.");
	void* Memory = FMemory::Malloc(sizeof(UClass), alignof(UClass));
	checkf(Memory, "Out of memory while creating a class object.");
	// The cache is filled before anything else runs, so that every getter and callback below
	// reaches this very class object.
	ReturnClass =
	    ::new (Memory) UClass(EC_StaticConstructor, FName(Name), InSize, InClassFlags, InClassCastFlags, InConfigName,
	                          RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet,
	                          InClassConstructor, InClassVTableHelperCtorCaller, InClassAddReferencedObjects);

	UClass* const WithinClass = InWithinClassFn();
	UClass* const SuperClass = InSuperClassFn();
	// A root class names itself as its super. Its getter returns the object just cached, and the
	// test keeps the class from becoming its own parent, which would make walks such as IsChildOf
	// endless.
	if (SuperClass != ReturnClass)
	{
		ReturnClass->SetSuperStruct(SuperClass);
		// Inheriting the super's bits lets one mask test answer for all ancestors: own bits 0x4
		// with super bits 0x3 give 0x7.
		ReturnClass->ClassCastFlags = ReturnClass->ClassCastFlags | SuperClass->ClassCastFlags;
	}
	ReturnClass->ClassWithin = WithinClass;
	ReturnClass->Register(PackageName);
	RegisterNativeFunc();
}
