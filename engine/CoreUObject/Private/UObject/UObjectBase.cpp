/*
 * Gives objects their name, outer, class and flags, and enters them in the hash tables that
 * lookups use. Objects built through an initializer take all of this from it and are hashed at
 * once. Those built from a name and flags alone wait in the pending registrations until
 * DeferredRegister supplies class and package.
 */
#include "UObject/UObjectBase.h"

#include "PendingRegistrations.h"
#include "UObject/Object.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/Package.h"
#include "UObjectHash.h"

UObjectBase::UObjectBase()
{
	const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get();
	// An object declared as a local or a member inside another object's constructor would
	// otherwise take over that object's name and outer.
	checkf(ObjectInitializer.GetObj() == this,
	       "An object was constructed other than through the engine's construction of that object.");
	InitFromInitializer(ObjectInitializer);
}

UObjectBase::UObjectBase(FName InName, EObjectFlags InFlags) : NamePrivate(InName), ObjectFlags(InFlags)
{
	// The Native flag makes DestroyObject refuse this object and anything that contains it.
	InternalFlags = EInternalObjectFlags::Native | EInternalObjectFlags::RootSet;
}

UObjectBase::UObjectBase(const FObjectInitializer& ObjectInitializer)
{
	checkf(ObjectInitializer.GetObj() == this,
	       "An object was constructed other than through the engine's construction of that object.");
	InitFromInitializer(ObjectInitializer);
}

UObjectBase::~UObjectBase()
{
	// An object whose registration was never completed is not in the tables.
	if (bHashed)
	{
		FUObjectHashTables::Get().Remove(this);
	}
}

void UObjectBase::InitFromInitializer(const FObjectInitializer& ObjectInitializer)
{
	NamePrivate = ObjectInitializer.GetName();
	OuterPrivate = ObjectInitializer.GetOuter();
	ClassPrivate = ObjectInitializer.GetClass();
	ObjectFlags = ObjectInitializer.GetFlags();
	InternalFlags = ObjectInitializer.GetInternalFlags();
	// Added only after name and outer are set, since those are what the tables are searched by.
	FUObjectHashTables::Get().Add(this);
	bHashed = true;
}

void UObjectBase::Register(const TCHAR* PackageName)
{
	FPendingRegistrations::Get().Add(this, PackageName);
}

void UObjectBase::ForceRegistration()
{
	FPendingRegistrations::Get().Complete(this);
}

void UObjectBase::DeferredRegister(UClass* ClassClass, UPackage* Package)
{
	OuterPrivate = Package;
	ClassPrivate = ClassClass;
	FUObjectHashTables::Get().Add(this);
	bHashed = true;
}
