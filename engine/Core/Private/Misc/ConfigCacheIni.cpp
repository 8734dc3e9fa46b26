/*
 * Holds loaded config files by name and answers lookups by file, section and key.
 * InitializeConfigSystem replaces the global cache and loads three layered files, whose names in
 * the cache land in the global strings. Setting a value creates the file and section it needs,
 * while reading one creates neither. Value comparers live in a separate registry with its own
 * mutex, which does not cover the cache.
 */
#include "Misc/ConfigCacheIni.h"

#include "Misc/Paths.h"

#include <algorithm>
#include <mutex>
#include <vector>

FConfigCacheIni* GConfig = nullptr;
FString GEngineIni;
FString GGameIni;
FString GInputIni;

namespace
{
// Only looks the key up: a key the name table has never seen is in no section. The guard keeps
// an unknown text from matching a key spelled "None", which shares the name index 0.
bool FindKeyName(const TCHAR* Key, FName& OutName)
{
	OutName = FName(Key, FNAME_Find);
	return !OutName.IsNone() || EqualsIgnoreCase(Key, u"None");
}

struct FValueComparerEntry
{
	FString Section;
	FString Key;
	FConfigValueComparer Comparer;
};

// Built on first use, so that registrants in other libraries' static initialisers find it.
struct FValueComparerRegistry
{
	std::mutex Mutex;
	std::vector<FValueComparerEntry> Entries;

	static FValueComparerRegistry& Get()
	{
		static FValueComparerRegistry Registry;
		return Registry;
	}

	// The caller must hold Mutex until it has finished with the iterator, since a registration can
	// move or erase entries.
	std::vector<FValueComparerEntry>::iterator Find(FStringView Section, FStringView Key)
	{
		return std::find_if(Entries.begin(), Entries.end(),
		                    [&](const FValueComparerEntry& Entry)
		                    { return EqualsIgnoreCase(Entry.Section, Section) && EqualsIgnoreCase(Entry.Key, Key); });
	}
};

const FConfigSection* FindSection(const FConfigCacheIni& Cache, const TCHAR* Section, const FString& Filename)
{
	const FConfigFile* File = Cache.Find(Filename);
	return File ? File->FindSection(Section) : nullptr;
}
} // namespace

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const
{
	const FConfigSection* Found = FindSection(*this, Section, Filename);
	FName KeyName;
	if (!Found || !FindKeyName(Key, KeyName))
	{
		return false;
	}
	const FString* Stored = Found->Find(KeyName);
	if (!Stored)
	{
		return false;
	}
	// Value is written only on success, so a default the caller put there survives a failed
	// lookup.
	Value = *Stored;
	return true;
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, std::vector<FString>& OutValues,
                                const FString& Filename) const
{
	// Cleared before the lookup, so a missing file, section or key yields an empty array and 0.
	OutValues.clear();
	const FConfigSection* Found = FindSection(*this, Section, Filename);
	FName KeyName;
	if (Found && FindKeyName(Key, KeyName))
	{
		Found->MultiFind(KeyName, OutValues);
	}
	return static_cast<int32>(OutValues.size());
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	// Tested before FindOrAdd, so a rejected key leaves no empty file or section behind.
	if (!Key || !*Key)
	{
		return;
	}
	FindOrAdd(Filename).FindOrAddSection(Section).Set(FName(Key), Value);
}

FConfigFile* FConfigCacheIni::Find(const FString& Filename)
{
	const auto Found = Files.find(Filename.View());
	return Found == Files.end() ? nullptr : &Found->second;
}

const FConfigFile* FConfigCacheIni::Find(const FString& Filename) const
{
	const auto Found = Files.find(Filename.View());
	return Found == Files.end() ? nullptr : &Found->second;
}

FConfigFile& FConfigCacheIni::FindOrAdd(const FString& Filename)
{
	return Files[Filename];
}

bool FConfigCacheIni::LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName, FString& OutError)
{
	const FString Name(BaseIniName);
	// Built aside, so a failed layer leaves an earlier entry in Files untouched. For "Engine" it
	// combines BaseEngine.ini, then DefaultEngine.ini, and is stored under plain "Engine".
	FConfigFile Layered;
	if (!Layered.Combine(FPaths::EngineConfigDir() + TEXT("Base") + Name + TEXT(".ini"), OutError) ||
	    !Layered.Combine(FPaths::ProjectConfigDir() + TEXT("Default") + Name + TEXT(".ini"), OutError))
	{
		return false;
	}
	Files[Name] = std::move(Layered);
	OutFinalIniFilename = Name;
	return true;
}

bool FConfigCacheIni::InitializeConfigSystem(FString& OutError)
{
	// Pointers into the old cache die here. If a load fails, GConfig still points to the new cache
	// with the files loaded so far, and the remaining ones are not tried.
	delete GConfig;
	GConfig = new FConfigCacheIni();
	return GConfig->LoadGlobalIniFile(GEngineIni, TEXT("Engine"), OutError) &&
	       GConfig->LoadGlobalIniFile(GGameIni, TEXT("Game"), OutError) &&
	       GConfig->LoadGlobalIniFile(GInputIni, TEXT("Input"), OutError);
}

// At most one entry exists per section and key, compared without case: a second registration
// replaces the comparer, and a null one removes the entry.
void FConfigCacheIni::RegisterValueComparer(FStringView Section, FStringView Key, FConfigValueComparer Comparer)
{
	FValueComparerRegistry& Registry = FValueComparerRegistry::Get();
	const std::lock_guard<std::mutex> Lock(Registry.Mutex);
	const auto Existing = Registry.Find(Section, Key);
	if (Existing != Registry.Entries.end())
	{
		if (Comparer)
		{
			Existing->Comparer = Comparer;
		}
		else
		{
			Registry.Entries.erase(Existing);
		}
	}
	else if (Comparer)
	{
		Registry.Entries.push_back({FString(Section), FString(Key), Comparer});
	}
}

FConfigValueComparer FConfigCacheIni::FindValueComparer(FStringView Section, FStringView Key)
{
	FValueComparerRegistry& Registry = FValueComparerRegistry::Get();
	const std::lock_guard<std::mutex> Lock(Registry.Mutex);
	const auto Found = Registry.Find(Section, Key);
	// Copied out under the lock; null means that nothing is registered for the pair.
	return Found == Registry.Entries.end() ? nullptr : Found->Comparer;
}
