#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

enum class EModuleLoadResult
{
	Success,
	// No module of that name is known to the engine.
	FileNotFound,
	// The module's factory gave no module object.
	FailedToInitialize,
};

enum class EModuleChangeReason
{
	ModuleLoaded,
	ModuleUnloaded,
};

// Keeps track of the modules that make up the program: the factories of the modules linked into
// the executable, and the module objects of those that are loaded.
class CORE_API FModuleManager
{
public:
	using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;
	using FModulesChangedEvent = TMulticastDelegate<void(FName, EModuleChangeReason)>;

	// The single manager, created on first use under its own lock, so module registrations made
	// by static initialisers find it whatever order those run in.
	static FModuleManager& Get();

	// Makes a linked module loadable by name; a later registration under an equal name replaces
	// the earlier one.
	void RegisterStaticallyLinkedModule(FName ModuleName, const FInitializeStaticallyLinkedModule& Initializer);

	IModuleInterface* LoadModule(FName ModuleName);
	IModuleInterface* LoadModuleWithFailureReason(FName ModuleName, EModuleLoadResult& OutFailureReason);
	IModuleInterface* GetModule(FName ModuleName) const;
	bool IsModuleLoaded(FName ModuleName) const { return GetModule(ModuleName) != nullptr; }
	// The position of the module in the order of loading, or -1 when it is not loaded.
	int32 GetModuleLoadOrder(FName ModuleName) const;

	// Shuts down, in reverse load order, every loaded module that supports automatic shut-down:
	// all of their pre-unload callbacks first, then shut-down and destruction one by one.
	void UnloadModulesAtShutdown();

	FModulesChangedEvent& OnModulesChanged() { return ModulesChangedEvent; }
	// Run after every module load; the object system hooks its processing of new classes here.
	FSimpleMulticastDelegate& OnProcessLoadedObjectsCallback() { return ProcessLoadedObjectsCallback; }

private:
	FModuleManager() = default;

	struct FModuleInfo
	{
		std::unique_ptr<IModuleInterface> Module;
		int32 LoadOrder = -1;
	};

	mutable std::recursive_mutex Mutex;
	std::unordered_map<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;
	std::unordered_map<FName, FModuleInfo> Modules;
	int32 NextLoadOrder = 1;
	FModulesChangedEvent ModulesChangedEvent;
	FSimpleMulticastDelegate ProcessLoadedObjectsCallback;
};

// One static instance per linked module registers the module's factory before the program starts.
template <typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::FInitializeStaticallyLinkedModule Initializer =
		    FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(
		        this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), Initializer);
	}

	// The module factory. Gives nullptr when the allocator has no memory for the module object.
	IModuleInterface* InitializeModule()
	{
		void* Memory = FMemory::Malloc(sizeof(ModuleClass), DEFAULT_ALIGNMENT);
		if (!Memory)
		{
			return nullptr;
		}
		return ::new (Memory) ModuleClass();
	}
};

// Values a primary game module defines for the engine (see IMPLEMENT_PRIMARY_GAME_MODULE).
extern TCHAR GInternalProjectName[64];
extern bool GIsGameAgnosticExe;
extern const TCHAR* GForeignEngineDir;

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName);

#ifndef ENGINE_DIRECTORY_FALLBACK
#define ENGINE_DIRECTORY_FALLBACK ""
#endif

// The project's primary game module: registers the module and defines the project name, the
// project-bound flag (false: this executable serves that one project) and the directory the
// engine falls back to when it is not found beside the executable.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
	TCHAR GInternalProjectName[64] = TEXT(GameName);                                                                   \
	bool GIsGameAgnosticExe = false;                                                                                   \
	const TCHAR* GForeignEngineDir = TEXT(ENGINE_DIRECTORY_FALLBACK);                                                  \
	IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
