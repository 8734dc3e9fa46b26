#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/ConfigFile.h"

#include <unordered_map>
#include <vector>

// The engine's configuration cache: every loaded configuration, kept under its file name.
class CORE_API FConfigCacheIni
{
public:
	// The value of Key in Section of the configuration kept as Filename. On a hit, Value becomes a
	// copy of the stored value (for a key held more than once, the entry added last) and the answer
	// is true; on any miss (no such file, section or key) the answer is false and Value is left as
	// it was. The getter itself trims, unquotes and converts nothing.
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const;
	// Every value of Key in Section, oldest first, in place of what OutValues held; the count.
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, std::vector<FString>& OutValues,
	               const FString& Filename) const;
	// Makes Value the key's only entry, stored as given; the file and section are made if new.
	// An empty key is not stored.
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);

	FConfigFile* Find(const FString& Filename);
	const FConfigFile* Find(const FString& Filename) const;
	FConfigFile& FindOrAdd(const FString& Filename);

	// Loads the configuration BaseIniName ("Engine", "Game", "Input"): the engine's
	// Config/Base<Name>.ini when there is one, then the project's Config/Default<Name>.ini, both
	// applied to one file kept under the name put into OutFinalIniFilename. Missing files are no
	// error; false with OutError when one is there but cannot be read.
	bool LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName, FString& OutError);

	// Makes GConfig anew and loads the engine, game and input configuration of the current project
	// (FPaths) into it, setting GEngineIni, GGameIni and GInputIni. Run by the engine loop during
	// pre-init, and by tests over a project folder of their own.
	static bool InitializeConfigSystem(FString& OutError);

	// Makes Comparer decide which values of Key in Section are one entry, for the "+Key=Value"
	// duplicate check and the "-Key=Value" removal of every file loaded from then on; every other
	// key compares its values as exact text. Section and key compare ignoring letter case.
	// Registering again replaces the comparer; a null one brings back exact text. Meant for static
	// registrants, which are in place before pre-init loads the files.
	static void RegisterValueComparer(FStringView Section, FStringView Key, FConfigValueComparer Comparer);
	// The comparer registered for Key in Section; null when there is none.
	static FConfigValueComparer FindValueComparer(FStringView Section, FStringView Key);

private:
	std::unordered_map<FString, FConfigFile, FConfigNameHash, FConfigNameEqual> Files;
};

// The engine's configuration cache; null until InitializeConfigSystem has run.
extern CORE_API FConfigCacheIni* GConfig;
// The names under which GConfig keeps the engine, game and input configuration.
extern CORE_API FString GEngineIni;
extern CORE_API FString GGameIni;
extern CORE_API FString GInputIni;
