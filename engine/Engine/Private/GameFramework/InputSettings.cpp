#include "GameFramework/InputSettings.h"

#include "Misc/ConfigCacheIni.h"

#include <cstdio>
#include <string>

namespace
{
const TCHAR* const InputSettingsSection = TEXT("/Script/Engine.InputSettings");

// Two ActionMappings texts are one entry when they read as the same mapping, so that a "-" line
// need not repeat the field order, spacing or default modifiers of the "+" line it removes.
bool AreSameActionMapping(FStringView A, FStringView B)
{
	FInputActionKeyMapping MappingA;
	FInputActionKeyMapping MappingB;
	FString Error;
	if (FInputActionKeyMapping::ImportText(A, MappingA, Error) &&
	    FInputActionKeyMapping::ImportText(B, MappingB, Error))
	{
		return MappingA == MappingB;
	}
	return A == B;
}

// Runs in static initialisation, before pre-init loads the input configuration.
const struct FActionMappingComparerRegistrant
{
	FActionMappingComparerRegistrant()
	{
		FConfigCacheIni::RegisterValueComparer(InputSettingsSection, TEXT("ActionMappings"), &AreSameActionMapping);
	}
} ActionMappingComparerRegistrant;
} // namespace

std::vector<FInputActionKeyMapping> FInputSettings::LoadActionMappings()
{
	std::vector<FInputActionKeyMapping> Mappings;
	if (!GConfig)
	{
		return Mappings;
	}
	std::vector<FString> Entries;
	GConfig->GetArray(InputSettingsSection, TEXT("ActionMappings"), Entries, GInputIni);
	for (const FString& Entry : Entries)
	{
		FInputActionKeyMapping Mapping;
		FString Error;
		if (FInputActionKeyMapping::ImportText(Entry, Mapping, Error))
		{
			Mappings.push_back(Mapping);
		}
		else
		{
			std::fprintf(stderr, "warning: input configuration: skipped ActionMappings=%s: %s\n",
			             Entry.ToUtf8().c_str(), Error.ToUtf8().c_str());
		}
	}
	return Mappings;
}
