#include "Misc/ConfigCacheIni.h"

#include "Misc/Paths.h"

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
	Value = *Stored;
	return true;
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, std::vector<FString>& OutValues,
                                const FString& Filename) const
{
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
	delete GConfig;
	GConfig = new FConfigCacheIni();
	return GConfig->LoadGlobalIniFile(GEngineIni, TEXT("Engine"), OutError) &&
	       GConfig->LoadGlobalIniFile(GGameIni, TEXT("Game"), OutError) &&
	       GConfig->LoadGlobalIniFile(GInputIni, TEXT("Input"), OutError);
}
