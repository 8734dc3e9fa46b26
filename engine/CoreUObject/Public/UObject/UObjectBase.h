#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;
class FObjectInitializer;

// The low level of every object: its name, outer, class and flags, and its place in the object
// hash. An object enters the hash when it is constructed by the engine and leaves it when it is
// destroyed.
class COREUOBJECT_API UObjectBase
{
public:
	// Takes name, outer, class and flags from the construction in progress on this thread, so a
	// class constructor that takes no initializer still works. Outside a construction it ends the
	// program with a fatal error.
	UObjectBase();
	// Used by the engine's own class objects, which exist before the object system has started:
	// they get their outer and class when their registration completes.
	UObjectBase(FName InName, EObjectFlags InFlags);
	explicit UObjectBase(const FObjectInitializer& ObjectInitializer);
	virtual ~UObjectBase();

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	FName GetFName() const { return NamePrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	UClass* GetClass() const { return ClassPrivate; }

	EObjectFlags GetFlags() const { return ObjectFlags; }
	void SetFlags(EObjectFlags NewFlags) { ObjectFlags = ObjectFlags | NewFlags; }
	void ClearFlags(EObjectFlags FlagsToClear) { ObjectFlags = ObjectFlags & EObjectFlags(~uint32(FlagsToClear)); }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }

	EInternalObjectFlags GetInternalFlags() const { return InternalFlags; }
	void SetInternalFlags(EInternalObjectFlags NewFlags) { InternalFlags = InternalFlags | NewFlags; }
	void ClearInternalFlags(EInternalObjectFlags FlagsToClear)
	{
		InternalFlags = InternalFlags & EInternalObjectFlags(~uint32(FlagsToClear));
	}
	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
	{
		return (InternalFlags & FlagsToCheck) != EInternalObjectFlags::None;
	}

	// Queues the registration of an engine class object under its package; completing it gives
	// the object its package as outer, UClass as class, and a place in the hash.
	void Register(const TCHAR* PackageName);
	// Completes this object's pending registration now, if it has one.
	void ForceRegistration();

private:
	friend class FUObjectHashTables;
	friend class FPendingRegistrations;

	void InitFromInitializer(const FObjectInitializer& ObjectInitializer);
	void DeferredRegister(UClass* ClassClass, UPackage* Package);

	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
	UClass* ClassPrivate = nullptr;
	EObjectFlags ObjectFlags = RF_NoFlags;
	EInternalObjectFlags InternalFlags = EInternalObjectFlags::None;
	bool bHashed = false;

	// Intrusive links of the object hash: the chain of its name bucket, the chain of its
	// (outer, name) bucket, and the list of the objects that share its outer.
	UObjectBase* HashNextByName = nullptr;
	UObjectBase* HashNextByOuterName = nullptr;
	UObjectBase* FirstInner = nullptr;
	UObjectBase* NextSibling = nullptr;
	UObjectBase* PrevSibling = nullptr;
};
