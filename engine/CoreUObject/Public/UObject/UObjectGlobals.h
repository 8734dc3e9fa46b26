#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/Package.h"

// In the place of an outer: look in every package. A UObject* made from the address itself, so
// that passing and comparing it never converts a pointer that points at no object.
#define ANY_PACKAGE (reinterpret_cast<UObject*>(~static_cast<UPTRINT>(0)))

// True while the engine makes its initial load; the launch code clears it once start-up is done.
extern COREUOBJECT_API bool GIsInitialLoad;

// Constructs an object of Class (not abstract, unless it is the class default object) in
// InOuter. A Name of None gets a unique "ClassName_N"; a name that is taken in that outer, a
// missing outer (for anything but a package) or no memory give nullptr.
COREUOBJECT_API UObject*
StaticConstructObject_Internal(UClass* Class, UObject* InOuter = nullptr, FName Name = NAME_None,
                               EObjectFlags SetFlags = RF_NoFlags,
                               EInternalObjectFlags InternalSetFlags = EInternalObjectFlags::None);

// A name for a new object of Class that no object in Outer has yet.
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, UClass* Class);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	if (!Class || !Class->IsChildOf(T::StaticClass()))
	{
		return nullptr;
	}
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags));
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

template <class T>
T* NewObject(UObject* Outer = GetTransientPackage())
{
	return NewObject<T>(Outer, T::StaticClass());
}

// Runs the object's destructor, takes it out of the hash and frees its memory, after doing the
// same for every object inside it (deepest first). Packages of compiled-in classes and the
// engine's own class objects stay: false.
COREUOBJECT_API bool DestroyObject(UObject* Object);

// The object named Name in InOuter, or with bAnyPackage in any outer, that is of Class (exactly,
// with bExactClass; Class nullptr takes any) and has none of the exclusive flags. Objects still
// being loaded in the background are passed over unless the caller is the loading thread.
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false,
                                              bool bAnyPackage = false, EObjectFlags ExclusiveFlags = RF_NoFlags,
                                              EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);

// Finds an object in memory by its name or path; loads nothing.
// - InOuter ANY_PACKAGE: the object name is the part of Name after the last "." or ":"; a
//   candidate bears that name, is of Class (or a subclass unless ExactClass) and its full name
//   ("ClassName PathName") ends with the whole Name, letter case ignored. The first found wins.
// - Otherwise Name is a path below InOuter (nullptr: from the top, "/Script/Engine.Actor").
// Objects marked RF_NewerVersionExists are never found.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, ExactClass));
}

// The objects whose outer is Outer, in the order they were placed there (with bIncludeNested,
// also those inside them, breadth first).
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, std::vector<UObject*>& Results,
                                         bool bIncludeNested = true);

// The background package loader's thread marks itself, so that lookups made from it also see
// objects that are still being loaded.
COREUOBJECT_API bool IsInAsyncLoadingThread();
COREUOBJECT_API void SetIsInAsyncLoadingThread(bool bIsLoadingThread);

template <class T>
T* Cast(UObject* Object)
{
	return Object && Object->IsA<T>() ? static_cast<T*>(Object) : nullptr;
}

template <class T>
const T* Cast(const UObject* Object)
{
	return Object && Object->IsA<T>() ? static_cast<const T*>(Object) : nullptr;
}
