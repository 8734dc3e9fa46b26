#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// The engine's and the project's folders, and small helpers on path text. Every folder ends in
// "/" and uses "/" as separator. A relative folder is relative to the executable's folder
// (FPlatformProcess::BaseDir), as the file layer resolves it.
class CORE_API FPaths
{
public:
	// "../../../Engine/", unless that folder has no "Binaries" folder and the foreign engine
	// folder has one: then the foreign one.
	static FString EngineDir();
	static FString EngineConfigDir();
	// Where the primary game module says the engine lies when it is not beside the executable.
	// The engine loop passes it on at start-up, so that Core does not depend on the game.
	static void SetForeignEngineDir(FStringView InForeignEngineDir);

	// The folder of the project file set at launch; with none set, the packaged layout's project
	// folder, two levels above the executable's folder ("../../").
	static FString ProjectDir();
	static FString ProjectConfigDir();
	static FString ProjectSavedDir();
	// Where per-user files of the project go: the project folder itself.
	static FString ProjectUserDir();

	static bool IsProjectFilePathSet();
	// The project file as set, "/" separators; empty when none is set.
	static const FString& GetProjectFilePath();
	// Takes the project file's path; backslashes become "/". An empty path unsets it.
	static void SetProjectFilePath(const FString& NewGameProjectFilePath);

	// A joined with B by exactly one "/" (none added when either is empty).
	static FString Combine(FStringView A, FStringView B);
	// Everything before the last separator: "a/b/c.txt" -> "a/b"; "c.txt" -> "".
	static FString GetPath(FStringView InPath);
	// The part after the last separator: "a/b/c.txt" -> "c.txt".
	static FString GetCleanFilename(FStringView InPath);
	// The clean file name without its extension: "a/b/c.txt" -> "c".
	static FString GetBaseFilename(FStringView InPath);
	// Backslashes to "/".
	static void NormalizeFilename(FString& InPath);
	// A relative path resolved against the executable's folder; "." and ".." parts collapsed.
	static FString ConvertRelativePathToFull(FStringView InPath);
	// Whether a folder exists at the path (a relative one is taken from the executable's folder).
	static bool DirectoryExists(FStringView InPath);
};
