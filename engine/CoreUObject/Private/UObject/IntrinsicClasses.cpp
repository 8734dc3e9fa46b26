/*
 * Brings the engine's built-in classes into the same deferred construction path that other
 * compiled-in classes use. RegisterIntrinsicClasses creates each class object and queues a
 * construct function for those that need a default object. When the queue is processed, that
 * function completes the class from a parameter record with no functions or properties, after
 * completing the core package it depends on.
 */
#include "IntrinsicClasses.h"

#include "UObject/CodeGen.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/UnrealType.h"

namespace
{
// The class-construct function of an engine class: no reflected functions or properties, the
// package "/Script/CoreUObject" as its one dependency.
template <class TClass>
UClass* ConstructIntrinsicClass()
{
	// Each TClass has its own instance of this template and so its own cached pointer, which makes
	// repeated calls return the same class.
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		// The dependency table wants functions that return UObject, so AsObject wraps the getter
		// that returns a package.
		static UObject* (*const DependentSingletons[])() = {
		    &CodeGen::AsObject<Z_Construct_UPackage__Script_CoreUObject>};
		static const CodeGen::FClassParams ClassParams = {&TClass::StaticClass,
		                                                  DependentSingletons,
		                                                  ARRAY_COUNT(DependentSingletons),
		                                                  uint32(TClass::StaticClassFlags | CLASS_Native),
		                                                  nullptr,
		                                                  0,
		                                                  nullptr,
		                                                  0,
		                                                  nullptr,
		                                                  nullptr,
		                                                  nullptr,
		                                                  0};
		CodeGen::ConstructUClass(OuterClass, ClassParams);
	}
	return OuterClass;
}

template <class TClass>
void QueueIntrinsicClass(const TCHAR* DeclaredName)
{
	// The class object is created before its construct function is queued, which means it is
	// registered by the time the queue is processed.
	TClass::StaticClass();
	UObjectCompiledInDefer(&ConstructIntrinsicClass<TClass>, &TClass::StaticClass, DeclaredName,
	                       TEXT("/Script/CoreUObject"), false, nullptr, nullptr);
}
} // namespace

UClass* Z_Construct_UClass_UObject()
{
	return ConstructIntrinsicClass<UObject>();
}

// Gives the class object without completing it, for callers that need only the pointer.
UClass* Z_Construct_UClass_UObject_NoRegister()
{
	return UObject::StaticClass();
}

UPackage* Z_Construct_UPackage__Script_CoreUObject()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		// FVector is completed together with the package, because ConstructUPackage calls each
		// listed singleton once the package has been found.
		static UObject* (*const Singletons[])() = {&CodeGen::AsObject<Z_Construct_UScriptStruct_FVector>};
		static const CodeGen::FPackageParams PackageParams = {"/Script/CoreUObject",  PKG_CompiledIn, 0, 0, Singletons,
		                                                      ARRAY_COUNT(Singletons)};
		CodeGen::ConstructUPackage(ReturnPackage, PackageParams);
	}
	return ReturnPackage;
}

void RegisterIntrinsicClasses()
{
	// The names keep their one-letter prefix, which UObjectCompiledInDefer strips. The order here
	// is the order in which the construct functions run, and also that of the default objects,
	// since these classes share one rank.
	QueueIntrinsicClass<UObject>(TEXT("UObject"));
	QueueIntrinsicClass<UField>(TEXT("UField"));
	QueueIntrinsicClass<UStruct>(TEXT("UStruct"));
	QueueIntrinsicClass<UScriptStruct>(TEXT("UScriptStruct"));
	QueueIntrinsicClass<UClass>(TEXT("UClass"));
	QueueIntrinsicClass<UFunction>(TEXT("UFunction"));
	QueueIntrinsicClass<UPackage>(TEXT("UPackage"));
	QueueIntrinsicClass<UObjectRedirector>(TEXT("UObjectRedirector"));
	// Property classes describe values, not objects anyone makes from their class: they are
	// registered, and get no default object.
	UProperty::StaticClass();
	UNumericProperty::StaticClass();
	UFloatProperty::StaticClass();
	UIntProperty::StaticClass();
	UBoolProperty::StaticClass();
	UStrProperty::StaticClass();
	UObjectPropertyBase::StaticClass();
	UObjectProperty::StaticClass();
	UClassProperty::StaticClass();
	UStructProperty::StaticClass();
}
