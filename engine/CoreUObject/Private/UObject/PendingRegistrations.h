#pragma once

#include "UObject/UObjectBase.h"

#include <mutex>
#include <vector>

// Class objects made by the static-class builder wait here for their package: completing a
// registration makes the package when needed and puts the class object into it.
class FPendingRegistrations
{
public:
	// Created on first use and never destroyed.
	static FPendingRegistrations& Get();

	void Add(UObjectBase* Object, const TCHAR* PackageName);
	// Completes the registration of Object if it is pending.
	void Complete(UObjectBase* Object);
	// Completes all, including those that completing others adds.
	void CompleteAll();
	bool IsEmpty();

private:
	struct FEntry
	{
		UObjectBase* Object;
		const TCHAR* PackageName;
	};

	static void Finish(const FEntry& Entry);

	std::mutex Mutex;
	std::vector<FEntry> Entries;
};
