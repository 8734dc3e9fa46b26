#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"

// The interface every module object implements. Module objects live in the engine's allocator:
// the engine owns them once a module factory has returned one and destroys them at shut-down.
class CORE_API IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Called right after the module object has been created.
	virtual void StartupModule() {}
	// Called for every module before any of them is shut down.
	virtual void PreUnloadCallback() {}
	// Called after the module has been reloaded.
	virtual void PostLoadCallback() {}
	// Called before the module object is destroyed.
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }

	static void operator delete(void* Memory) { FMemory::Free(Memory); }
};

// A module with no code of its own to run.
class CORE_API FDefaultModuleImpl : public IModuleInterface
{
};

// A game's primary module with no code of its own to run.
class CORE_API FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};
