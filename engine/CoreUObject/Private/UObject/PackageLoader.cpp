/*
 * Collects registration notices under a lock, in the order they arrive. Readers get a copy of the
 * whole list, made under the same lock, so they can walk it while other threads go on adding.
 */
#include "UObject/PackageLoader.h"

#include <mutex>

namespace
{
struct FNotices
{
	std::mutex Mutex;
	std::vector<FRegistrationNotice> List;
};

// Created on first use: notices arrive from static initialisers.
FNotices& GetNotices()
{
	static FNotices* Notices = new FNotices();
	return *Notices;
}
} // namespace

void NotifyRegistrationEvent(const TCHAR* PackageName, const TCHAR* Name,
                             ENotifyRegistrationType NotifyRegistrationType)
{
	FNotices& Notices = GetNotices();
	std::lock_guard Lock(Notices.Mutex);
	Notices.List.push_back({FString(PackageName), FString(Name), NotifyRegistrationType});
}

std::vector<FRegistrationNotice> GetRegistrationNotices()
{
	FNotices& Notices = GetNotices();
	std::lock_guard Lock(Notices.Mutex);
	return Notices.List;
}
