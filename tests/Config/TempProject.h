#pragma once

#include "Misc/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A project folder of its own under the system's temporary folder, set as the engine's project
// while it lives and removed afterwards.
class FTempProject
{
public:
	FTempProject()
	{
		std::string Template = (std::filesystem::temp_directory_path() / "KorvelConfigXXXXXX").string();
		Root = mkdtemp(Template.data());
		std::filesystem::create_directories(Root / "Config");
		Write("TestProject.uproject", "{}");
		FPaths::SetProjectFilePath(FString::FromUtf8((Root / "TestProject.uproject").string()));
	}
	~FTempProject()
	{
		FPaths::SetProjectFilePath(FString());
		FPaths::SetForeignEngineDir(FStringView());
		std::error_code Ignored;
		std::filesystem::remove_all(Root, Ignored);
	}

	// Writes the bytes as they are: no line-end conversion.
	void Write(const std::filesystem::path& RelativePath, std::string_view Bytes) const
	{
		const std::filesystem::path Path = Root / RelativePath;
		std::filesystem::create_directories(Path.parent_path());
		std::ofstream(Path, std::ios::binary) << Bytes;
	}

	std::filesystem::path Root;
};
