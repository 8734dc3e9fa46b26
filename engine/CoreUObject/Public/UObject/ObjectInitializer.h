#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

// Describes one object construction in progress. The engine makes one for every object it
// constructs and keeps it on a per-thread stack for the time the class constructor runs, so that
// constructors (and the object base) can reach it without being handed it.
class COREUOBJECT_API FObjectInitializer
{
public:
	// An initializer that names no object; the internal-constructor callbacks do nothing with it.
	FObjectInitializer() = default;
	// Used by the engine's construction: pushes this initializer onto the thread's stack.
	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags,
	                   EInternalObjectFlags InInternalFlags);
	~FObjectInitializer();

	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return ObjectClass; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }
	EInternalObjectFlags GetInternalFlags() const { return InternalFlags; }

	// The initializer of the innermost construction in progress on this thread. Outside of one it
	// ends the program with a fatal error.
	static FObjectInitializer& Get();
	// As Get, but nullptr outside of a construction.
	static FObjectInitializer* GetCurrent();

private:
	UObject* Obj = nullptr;
	UClass* ObjectClass = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	EInternalObjectFlags InternalFlags = EInternalObjectFlags::None;
	FObjectInitializer* Previous = nullptr;
	bool bOnStack = false;
};

template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
	T::__DefaultConstructor(X);
}

class FVTableHelper;

template <class T>
UObject* InternalVTableHelperCtorCaller(FVTableHelper& Helper)
{
	return nullptr;
}
