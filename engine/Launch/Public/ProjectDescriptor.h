#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <vector>

// When in the start-up a module of the project is loaded.
enum class ELoadingPhase
{
	PreDefault,
	Default,
	PostDefault,
	// Never loaded by the engine; something else asks for it.
	None,
};

// The kind of program a module of the project belongs in.
enum class EHostType
{
	Runtime,
	RuntimeNoCommandlet,
	ClientOnly,
	ServerOnly,
	Developer,
	Editor,
	EditorNoCommandlet,
	Program,
};

struct FModuleDescriptor
{
	FString Name;
	EHostType Type = EHostType::Runtime;
	ELoadingPhase LoadingPhase = ELoadingPhase::Default;

	// Whether the headless game loads this module: runtime and client modules, not editor,
	// developer, server or program ones.
	bool IsLoadedByGame() const;
};

// The project file (.uproject): a JSON object with "FileVersion", "EngineAssociation" and the
// list "Modules" of {"Name", "Type", "LoadingPhase"}.
struct FProjectDescriptor
{
	int32 FileVersion = 0;
	FString EngineAssociation;
	std::vector<FModuleDescriptor> Modules;

	// Reads and checks the descriptor from JSON text; false with OutError naming what is wrong.
	bool Read(const std::string& Text, FString& OutError);
	// Reads the file at Path; false with OutError when it cannot be read or is not a descriptor.
	bool Load(const FString& Path, FString& OutError);
};
