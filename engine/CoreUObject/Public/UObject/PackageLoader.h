#pragma once

#include "CoreMinimal.h"

#include <vector>

// What the stand-in package loader has been told to expect from compiled-in packages: during
// the initial load, every class registration announces the class and its default object.

enum class ENotifyRegistrationType
{
	Class,
	ClassCDO,
};

struct FRegistrationNotice
{
	FString PackageName;
	FString Name;
	ENotifyRegistrationType Type;
};

COREUOBJECT_API void NotifyRegistrationEvent(const TCHAR* PackageName, const TCHAR* Name,
                                             ENotifyRegistrationType NotifyRegistrationType);

// Every notice so far, in the order given.
COREUOBJECT_API std::vector<FRegistrationNotice> GetRegistrationNotices();
