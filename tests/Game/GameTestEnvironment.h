#pragma once

#include "CoreMinimal.h"

#include <filesystem>

// Starts the object system the way the engine's pre-init does, once per test program: the
// classes queued by static initialisation become objects, packages and default objects.
void StartObjectSystemOnce();

// A project folder of its own for a test: FPaths::ProjectDir names it while the fixture lives,
// and GConfig holds its configuration.
class FTemporaryProject
{
public:
	FTemporaryProject();
	~FTemporaryProject();

	const std::filesystem::path& Root() const { return Folder; }
	// Writes Bytes to the file at Relative (below the project folder), creating its folders.
	void WriteFile(const std::filesystem::path& Relative, std::string_view Bytes) const;
	std::string ReadFile(const std::filesystem::path& Relative) const;
	// Loads the project's configuration files into GConfig anew.
	void ReloadConfig() const;

private:
	std::filesystem::path Folder;
};
