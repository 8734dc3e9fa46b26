#pragma once

#include "CoreMinimal.h"
#include "GameFramework/InputActionKeyMapping.h"

#include <vector>

// The input configuration: [/Script/Engine.InputSettings] of the input ini.
struct ENGINE_API FInputSettings
{
	// The ActionMappings entries in the order the configuration holds them. An entry that is not
	// a mapping is skipped with one line on standard error.
	static std::vector<FInputActionKeyMapping> LoadActionMappings();
};
