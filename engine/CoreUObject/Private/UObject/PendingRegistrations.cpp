/*
 * Holds objects that still lack a package and finishes them singly or all together. Either way an
 * entry leaves the list under the lock and Finish runs after the lock is released, because making
 * a package can add further entries and the mutex is not recursive.
 */
#include "PendingRegistrations.h"

#include "UObject/Class.h"
#include "UObject/Package.h"

#include <algorithm>

FPendingRegistrations& FPendingRegistrations::Get()
{
	static FPendingRegistrations* Registrations = new FPendingRegistrations();
	return *Registrations;
}

void FPendingRegistrations::Add(UObjectBase* Object, const TCHAR* PackageName)
{
	std::lock_guard Lock(Mutex);
	// Only the pointer to the package name is kept, so the text must stay valid until the
	// registration is completed.
	Entries.push_back({Object, PackageName});
}

void FPendingRegistrations::Complete(UObjectBase* Object)
{
	FEntry Found{nullptr, nullptr};
	{
		std::lock_guard Lock(Mutex);
		const auto It = std::find_if(Entries.begin(), Entries.end(),
		                             [Object](const FEntry& Entry) { return Entry.Object == Object; });
		if (It == Entries.end())
		{
			return;
		}
		Found = *It;
		Entries.erase(It);
	}
	Finish(Found);
}

void FPendingRegistrations::CompleteAll()
{
	// The list is looked at anew in each round instead of being iterated, since Finish may add to
	// it; the oldest entry goes first.
	for (;;)
	{
		FEntry Next{nullptr, nullptr};
		{
			std::lock_guard Lock(Mutex);
			if (Entries.empty())
			{
				return;
			}
			Next = Entries.front();
			Entries.erase(Entries.begin());
		}
		Finish(Next);
	}
}

bool FPendingRegistrations::IsEmpty()
{
	std::lock_guard Lock(Mutex);
	return Entries.empty();
}

void FPendingRegistrations::Finish(const FEntry& Entry)
{
	UPackage* Package = CreatePackage(nullptr, Entry.PackageName);
	Entry.Object->DeferredRegister(UClass::StaticClass(), Package);
}
