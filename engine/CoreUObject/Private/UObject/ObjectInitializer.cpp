/*
 * Keeps a per-thread stack of the constructions in progress, linked through the initializers
 * themselves. The constructor puts its object on top and the destructor brings the previous one
 * back, so nested initializers must end in reverse order of their creation.
 */
#include "UObject/ObjectInitializer.h"

namespace
{
// The innermost construction in progress on this thread; each initializer links to the one it
// interrupted.
thread_local FObjectInitializer* GCurrentInitializer = nullptr;
} // namespace

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName,
                                       EObjectFlags InFlags, EInternalObjectFlags InInternalFlags)
    : Obj(InObj), ObjectClass(InClass), Outer(InOuter), Name(InName), Flags(InFlags), InternalFlags(InInternalFlags),
      Previous(GCurrentInitializer), bOnStack(true)
{
	GCurrentInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
	if (bOnStack)
	{
		GCurrentInitializer = Previous;
	}
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(GCurrentInitializer,
	       "FObjectInitializer::Get() can only be used inside of UObject-derived class constructor.");
	return *GCurrentInitializer;
}

// Unlike Get, this gives nullptr when no construction is running on the thread, instead of failing
// a check.
FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return GCurrentInitializer;
}
