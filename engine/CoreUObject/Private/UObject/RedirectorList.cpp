/*
 * Tracks the live redirectors in a set behind one mutex and clears the destinations that are about
 * to leave memory. The match climbs the outers of each destination, so ForgetDestinationsIn has to
 * run while the object and its contents still exist.
 */
#include "RedirectorList.h"

#include "UObject/ObjectRedirector.h"

#include <mutex>
#include <unordered_set>

namespace
{
struct FRedirectors
{
	std::mutex Mutex;
	std::unordered_set<UObjectRedirector*> Live;
};

// Created on first use and never destroyed, so redirectors may come and go in static
// initialisers and destructors.
FRedirectors& Redirectors()
{
	static FRedirectors* const List = new FRedirectors();
	return *List;
}

bool IsInOrIs(const UObject* Candidate, const UObject* Outer)
{
	// The walk begins at Candidate itself, so an object counts as inside itself; a null candidate
	// gives false.
	for (const UObject* Each = Candidate; Each; Each = Each->GetOuter())
	{
		if (Each == Outer)
		{
			return true;
		}
	}
	return false;
}
} // namespace

void RedirectorList::Add(UObjectRedirector* Redirector)
{
	std::lock_guard Lock(Redirectors().Mutex);
	Redirectors().Live.insert(Redirector);
}

void RedirectorList::Remove(UObjectRedirector* Redirector)
{
	std::lock_guard Lock(Redirectors().Mutex);
	Redirectors().Live.erase(Redirector);
}

void RedirectorList::ForgetDestinationsIn(const UObject* Object)
{
	// Destroying a redirector calls Remove, which takes this same non-recursive mutex, so no
	// redirector may be destroyed during the walk.
	std::lock_guard Lock(Redirectors().Mutex);
	for (UObjectRedirector* Redirector : Redirectors().Live)
	{
		if (IsInOrIs(Redirector->DestinationObject, Object))
		{
			Redirector->DestinationObject = nullptr;
		}
	}
}
