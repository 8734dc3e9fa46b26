#include "Modules/ModuleManager.h"

#include <algorithm>

FModuleManager& FModuleManager::Get()
{
	static std::mutex CreationMutex;
	static FModuleManager* Manager = nullptr;
	std::lock_guard Lock(CreationMutex);
	if (!Manager)
	{
		// Never destroyed: static destructors of other modules may still ask for it.
		Manager = new FModuleManager();
	}
	return *Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName,
                                                    const FInitializeStaticallyLinkedModule& Initializer)
{
	std::lock_guard Lock(Mutex);
	StaticallyLinkedModuleInitializers[ModuleName] = Initializer;
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	EModuleLoadResult Ignored;
	return LoadModuleWithFailureReason(ModuleName, Ignored);
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(FName ModuleName, EModuleLoadResult& OutFailureReason)
{
	IModuleInterface* Module = nullptr;
	{
		std::lock_guard Lock(Mutex);
		if (IModuleInterface* Loaded = GetModule(ModuleName))
		{
			OutFailureReason = EModuleLoadResult::Success;
			return Loaded;
		}
		const auto Initializer = StaticallyLinkedModuleInitializers.find(ModuleName);
		if (Initializer == StaticallyLinkedModuleInitializers.end())
		{
			OutFailureReason = EModuleLoadResult::FileNotFound;
			return nullptr;
		}
		Module = Initializer->second.Execute();
		if (!Module)
		{
			OutFailureReason = EModuleLoadResult::FailedToInitialize;
			return nullptr;
		}
		FModuleInfo& Info = Modules[ModuleName];
		Info.Module.reset(Module);
		Module->StartupModule();
		Info.LoadOrder = NextLoadOrder++;
	}
	ProcessLoadedObjectsCallback.Broadcast();
	ModulesChangedEvent.Broadcast(ModuleName, EModuleChangeReason::ModuleLoaded);
	OutFailureReason = EModuleLoadResult::Success;
	return Module;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	std::lock_guard Lock(Mutex);
	const auto Found = Modules.find(ModuleName);
	return Found == Modules.end() ? nullptr : Found->second.Module.get();
}

int32 FModuleManager::GetModuleLoadOrder(FName ModuleName) const
{
	std::lock_guard Lock(Mutex);
	const auto Found = Modules.find(ModuleName);
	return Found == Modules.end() ? -1 : Found->second.LoadOrder;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	std::vector<std::pair<int32, FName>> ToUnload;
	{
		std::lock_guard Lock(Mutex);
		for (const auto& [Name, Info] : Modules)
		{
			if (Info.Module->SupportsAutomaticShutdown())
			{
				ToUnload.emplace_back(Info.LoadOrder, Name);
			}
		}
	}
	std::sort(ToUnload.begin(), ToUnload.end(), [](const auto& A, const auto& B) { return A.first > B.first; });

	for (const auto& Entry : ToUnload)
	{
		GetModule(Entry.second)->PreUnloadCallback();
	}
	for (const auto& Entry : ToUnload)
	{
		std::unique_ptr<IModuleInterface> Module;
		{
			std::lock_guard Lock(Mutex);
			const auto Found = Modules.find(Entry.second);
			Module = std::move(Found->second.Module);
			Modules.erase(Found);
		}
		Module->ShutdownModule();
		Module.reset();
		ModulesChangedEvent.Broadcast(Entry.second, EModuleChangeReason::ModuleUnloaded);
	}
}
