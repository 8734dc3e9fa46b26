#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"
#include "UObject/UObjectBase.h"

class UFunction;
class FReferenceCollector;
class FVTableHelper;

// The base of every reflected object.
class COREUOBJECT_API UObject : public UObjectBase
{
	DECLARE_INTRINSIC_CLASS(UObject, UObject, CLASS_Abstract, CASTCLASS_None)

public:
	UObject() = default;
	explicit UObject(const FObjectInitializer& ObjectInitializer) : UObjectBase(ObjectInitializer) {}
	UObject(FName InName, EObjectFlags InFlags) : UObjectBase(InName, InFlags) {}

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	// Reports an instance's references beyond its reflected properties; a plain object has none.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) {}

	// Run after the class constructor, once the object is fully built.
	virtual void PostInitProperties() {}

	FString GetName() const { return GetFName().ToString(); }
	// The package at the top of the outer chain, or nullptr when that is not a package.
	UPackage* GetOutermost() const;
	// The outer chain from the top down, joined by "." and by ":" after an outer that is not a
	// package but lies directly in one. Stops below StopOuter when given.
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "ClassName PathName".
	FString GetFullName() const;

	bool IsA(const UClass* SomeBase) const;
	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

	// The reflected function of that name in this object's class or its super classes.
	UFunction* FindFunction(FName InName) const;
	// As FindFunction; ends the program when there is none.
	UFunction* FindFunctionChecked(FName InName) const;
	// Calls the function on this object with the parameter block Parms (laid out as the
	// function's parameters describe). A function without a native body or script handler does
	// nothing.
	virtual void ProcessEvent(UFunction* Function, void* Parms);
};

// The class-construct functions of the engine's base object and of its package.
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
COREUOBJECT_API UPackage* Z_Construct_UPackage__Script_CoreUObject();
