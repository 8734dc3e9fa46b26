/*
 * Finds the executable's folder, the settings folder and the home folder as UTF-16 paths ending in
 * a slash. Each is worked out on the first call and kept in a static string, so the returned
 * pointers stay valid while the program runs and later changes to the environment have no effect.
 */
#include "HAL/PlatformProcess.h"

#include "Containers/UnrealString.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
FString WithTrailingSlash(const std::string& Utf8)
{
	FString Result = FString::FromUtf8(Utf8);
	if (!Result.IsEmpty() && !Result.EndsWith(TEXT("/")))
	{
		Result += TEXT("/");
	}
	return Result;
}

FString HomeDir()
{
	const char* Home = std::getenv("HOME");
	return WithTrailingSlash(Home && *Home ? Home : "/tmp");
}
} // namespace

const TCHAR* FPlatformProcess::BaseDir()
{
	// Read once: the executable does not move while it runs.
	static const FString Dir = []
	{
		std::error_code Error;
		const std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
		// Falls back to the working directory when the link cannot be read.
		return WithTrailingSlash(Error ? std::filesystem::current_path().string() : Executable.parent_path().string());
	}();
	return *Dir;
}

const TCHAR* FPlatformProcess::ApplicationSettingsDir()
{
	static const FString Dir = []
	{
		const char* Config = std::getenv("XDG_CONFIG_HOME");
		return Config && *Config ? WithTrailingSlash(Config) : HomeDir() + TEXT(".config/");
	}();
	return *Dir;
}

const TCHAR* FPlatformProcess::UserDir()
{
	static const FString Dir = HomeDir();
	return *Dir;
}
