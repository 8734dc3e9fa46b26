/*
 * Collects the classes announced by static initialisers and later turns them into complete classes
 * with default objects. The two defer functions only queue work. ProcessNewlyLoadedUObjects drains
 * the queues in rounds: register classes, complete pending registrations, run the construct
 * functions, then create default objects. InitUObject queues the engine's own classes first and
 * hooks the processing to module loads.
 */
#include "UObject/CompiledInDefer.h"

#include "IntrinsicClasses.h"
#include "Modules/ModuleManager.h"
#include "PendingRegistrations.h"
#include "UObject/PackageLoader.h"

#include <algorithm>
#include <mutex>

namespace
{
// The two lists that static initialisers fill; created on first use.
struct FDeferredRegistrations
{
	// Guards the two lists only, not the flags below.
	std::mutex Mutex;
	std::vector<FFieldCompiledInInfo*> ClassRecords;
	std::vector<UClass* (*)()> ConstructFunctions;
	bool bInitialized = false;
	bool bProcessing = false;

	static FDeferredRegistrations& Get()
	{
		// Allocated and never deleted, so the lists exist from the first static initialiser until
		// the process ends.
		static FDeferredRegistrations* Registrations = new FDeferredRegistrations();
		return *Registrations;
	}

	template <typename T>
	std::vector<T> Take(std::vector<T>& List)
	{
		std::lock_guard Lock(Mutex);
		std::vector<T> Taken;
		// The list is emptied by a swap under the lock, and callers then run the entries unlocked.
		// An entry may queue further classes, which would deadlock if this non-recursive mutex
		// were still held.
		Taken.swap(List);
		return Taken;
	}

	bool HasPending()
	{
		std::lock_guard Lock(Mutex);
		return !ClassRecords.empty() || !ConstructFunctions.empty();
	}
};

// Returns whether there were any.
bool RegisterListedClasses()
{
	FDeferredRegistrations& Deferred = FDeferredRegistrations::Get();
	const std::vector<FFieldCompiledInInfo*> Records = Deferred.Take(Deferred.ClassRecords);
	for (const FFieldCompiledInInfo* Record : Records)
	{
		Record->Register();
	}
	return !Records.empty();
}

// Lower ranks get their default objects earlier: 0 for the core object package, 1 for the engine
// package and 2 for the rest, including a class without a package.
int32 DefaultObjectRank(const UClass* Class)
{
	const UPackage* Package = Class->GetOutermost();
	const FStringView Name = Package ? Package->GetFName().GetPlainView() : FStringView();
	if (EqualsIgnoreCase(Name, TEXT("/Script/CoreUObject")))
	{
		return 0;
	}
	return EqualsIgnoreCase(Name, TEXT("/Script/Engine")) ? 1 : 2;
}
} // namespace

void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc)
{
	FDeferredRegistrations& Deferred = FDeferredRegistrations::Get();
	std::lock_guard Lock(Deferred.Mutex);
	Deferred.ClassRecords.push_back(ClassInfo);
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name,
                            const TCHAR* PackageName, bool bDynamic, const TCHAR* DynamicPathName,
                            FInitSearchableValues InInitSearchableValues)
{
	checkf(!bDynamic, "Dynamic classes are not supported.");
	if (GIsInitialLoad)
	{
		// The declared name carries the type prefix; the object is named without it.
		const TCHAR* ObjectName = Name + 1;
		NotifyRegistrationEvent(PackageName, ObjectName, ENotifyRegistrationType::Class);
		// A declared name of "UField" is announced as "Field", with "Default__Field" for its
		// default object.
		const FString DefaultObjectName = FString(TEXT("Default__")) + ObjectName;
		NotifyRegistrationEvent(PackageName, *DefaultObjectName, ENotifyRegistrationType::ClassCDO);
	}
	FDeferredRegistrations& Deferred = FDeferredRegistrations::Get();
	std::lock_guard Lock(Deferred.Mutex);
	Deferred.ConstructFunctions.push_back(InRegister);
}

void InitUObject()
{
	FDeferredRegistrations& Deferred = FDeferredRegistrations::Get();
	if (Deferred.bInitialized)
	{
		return;
	}
	// Set before the work starts, so that a nested call returns instead of queueing the engine
	// classes again.
	Deferred.bInitialized = true;
	RegisterIntrinsicClasses();
	RegisterListedClasses();
	FModuleManager::Get().OnProcessLoadedObjectsCallback().AddLambda([] { ProcessNewlyLoadedUObjects(); });
}

bool IsUObjectSystemInitialized()
{
	return FDeferredRegistrations::Get().bInitialized;
}

void UObjectProcessRegistrants()
{
	FPendingRegistrations::Get().CompleteAll();
}

void ProcessNewlyLoadedUObjects()
{
	FDeferredRegistrations& Deferred = FDeferredRegistrations::Get();
	InitUObject();
	// A module loaded while this runs adds to the lists, which the loop below picks up.
	if (Deferred.bProcessing)
	{
		return;
	}
	Deferred.bProcessing = true;
	// Constructing a class or its default object can queue more work, so rounds repeat until both
	// lists and the pending registrations are empty.
	while (Deferred.HasPending() || !FPendingRegistrations::Get().IsEmpty())
	{
		RegisterListedClasses();
		UObjectProcessRegistrants();

		std::vector<UClass*> NewClasses;
		for (UClass* (*Construct)() : Deferred.Take(Deferred.ConstructFunctions))
		{
			NewClasses.push_back(Construct());
		}
		// The sort is stable, so classes of equal rank keep the order in which they were queued.
		std::stable_sort(NewClasses.begin(), NewClasses.end(),
		                 [](const UClass* A, const UClass* B) { return DefaultObjectRank(A) < DefaultObjectRank(B); });
		for (UClass* Class : NewClasses)
		{
			// Default objects wait until the whole batch is constructed, because their
			// constructors may use other classes of the same batch.
			Class->GetDefaultObject();
		}
	}
	Deferred.bProcessing = false;
}
