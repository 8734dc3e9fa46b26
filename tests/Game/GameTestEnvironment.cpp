/*
 * Starts the object system once per process and gives a test a throwaway project folder. The
 * constructor makes the folder the current project before it loads the configuration, and the
 * destructor removes it.
 */
#include "GameTestEnvironment.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/CompiledInDefer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

void StartObjectSystemOnce()
{
	static const bool bStarted = []
	{
		InitUObject();
		ProcessNewlyLoadedUObjects();
		return true;
	}();
	(void)bStarted;
}

FTemporaryProject::FTemporaryProject()
{
	char Template[] = "/tmp/korvel-project-XXXXXX";
	// mkdtemp replaces the X characters in place, so Template must be a writable array.
	Folder = mkdtemp(Template);
	WriteFile("Test.uproject", "{\"FileVersion\":3,\"Modules\":[]}");
	FPaths::SetProjectFilePath(FString::FromUtf8((Folder / "Test.uproject").string()));
	ReloadConfig();
}

FTemporaryProject::~FTemporaryProject()
{
	// With an error code remove_all reports failure without throwing, which a destructor must not
	// do.
	std::error_code Ignored;
	std::filesystem::remove_all(Folder, Ignored);
}

void FTemporaryProject::WriteFile(const std::filesystem::path& Relative, std::string_view Bytes) const
{
	const std::filesystem::path Path = Folder / Relative;
	std::filesystem::create_directories(Path.parent_path());
	std::ofstream(Path, std::ios::binary).write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
}

std::string FTemporaryProject::ReadFile(const std::filesystem::path& Relative) const
{
	std::ifstream Stream(Folder / Relative, std::ios::binary);
	std::ostringstream Bytes;
	Bytes << Stream.rdbuf();
	return Bytes.str();
}

void FTemporaryProject::ReloadConfig() const
{
	FString Error;
	// A failed ASSERT_TRUE leaves only this function; the caller carries on.
	ASSERT_TRUE(FConfigCacheIni::InitializeConfigSystem(Error)) << Error.ToUtf8();
}
