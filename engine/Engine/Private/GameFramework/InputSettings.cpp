#include "GameFramework/InputSettings.h"

#include "Misc/ConfigCacheIni.h"

#include <cstdio>
#include <string>

std::vector<FInputActionKeyMapping> FInputSettings::LoadActionMappings()
{
	std::vector<FInputActionKeyMapping> Mappings;
	if (!GConfig)
	{
		return Mappings;
	}
	std::vector<FString> Entries;
	GConfig->GetArray(TEXT("/Script/Engine.InputSettings"), TEXT("ActionMappings"), Entries, GInputIni);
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
