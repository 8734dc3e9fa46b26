/*
 * Runs the game binary as a child process and checks what its call commands print and which bytes
 * they leave on disk. Each test has a new folder with a project inside it, and Run hands over the
 * project file as the argument and the script as standard input. The expected output holds one
 * line for each call, in script order.
 */
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
const char* const ProjectFile = "{\"FileVersion\":3,\"Modules\":[{\"Name\":\"Korvel\",\"Type\":\"Runtime\","
                                "\"LoadingPhase\":\"Default\"}]}";

// The host over a project folder of the test's own, driven by a script on standard input.
class HostFiles : public testing::Test
{
protected:
	void SetUp() override
	{
		std::string Template = (std::filesystem::temp_directory_path() / "KorvelHostFilesXXXXXX").string();
		// mkdtemp writes the final name into the string itself, hence the non-const Template and
		// its data().
		Root = mkdtemp(Template.data());
		Project = Root / "Project";
		std::filesystem::create_directories(Project);
		std::filesystem::create_directories(Root / "Scratch");
		// The stream is a temporary that closes at the end of the statement, so the file is
		// complete before a child process starts.
		std::ofstream(Project / "Project.uproject") << ProjectFile;
	}
	void TearDown() override
	{
		std::error_code Ignored;
		std::filesystem::remove_all(Root, Ignored);
	}

	FChildResult Run(const std::string& Script) const
	{
		return RunChild(VARNIK_GAME_BINARY, {(Project / "Project.uproject").string()}, Script, Root / "Scratch");
	}

	std::string ReadProjectFile(const std::filesystem::path& Relative) const
	{
		std::ifstream Stream(Project / Relative, std::ios::binary);
		std::ostringstream Bytes;
		Bytes << Stream.rdbuf();
		return Bytes.str();
	}

	std::filesystem::path Root;
	std::filesystem::path Project;
};

TEST_F(HostFiles, TheLibrarySavesAndLoadsTextUnderTheProject)
{
	// The missing file comes with FileContents="kept" and must return that text untouched. Saving
	// under an empty name must report False.
	const FChildResult Result =
	    Run("call FileLoading.SaveStringToFile FileName=\"notes.txt\" String=\"Hello\"\n"
	        "call FileLoading.LoadStringFromFile FileName=\"notes.txt\"\n"
	        "call FileLoading.SaveStringToFile FileName=\"Saved/Sub/cafe.txt\" "
	        "String=\"caf\\u00E9\\n\"\n"
	        "call FileLoading.LoadStringFromFile FileName=\"Saved/Sub/cafe.txt\"\n"
	        "call FileLoading.LoadStringFromFile FileName=\"missing.txt\" FileContents=\"kept\"\n"
	        "call FileLoading.SaveStringToFile FileName=\"\" String=\"Hello\"\n");
	// A call that returns False is still a call that ran, so the exit code stays 0 even though two
	// of the six fail.
	EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
	EXPECT_EQ(Result.Out, "FileLoading.SaveStringToFile: ReturnValue=True\n"
	                      "FileLoading.LoadStringFromFile: FileContents=\"Hello\" ReturnValue=True\n"
	                      "FileLoading.SaveStringToFile: ReturnValue=True\n"
	                      "FileLoading.LoadStringFromFile: FileContents=\"caf\\u00E9\\n\" ReturnValue=True\n"
	                      "FileLoading.LoadStringFromFile: FileContents=\"kept\" ReturnValue=False\n"
	                      "FileLoading.SaveStringToFile: ReturnValue=False\n");
	EXPECT_EQ(ReadProjectFile("notes.txt"), "Hello");
	// Plain ASCII text is stored as single bytes, while the é makes the whole file UTF-16 with a
	// byte order mark: 2 bytes plus 5 units of 2 bytes gives 12. The length is spelled out because
	// the literal contains zeros.
	EXPECT_EQ(ReadProjectFile("Saved/Sub/cafe.txt"), std::string("\xFF\xFE"
	                                                             "c\0a\0f\0\xE9\0\n\0",
	                                                             12));
}

TEST_F(HostFiles, TheGameModeLoadsAsTheLibraryDoes)
{
	// Written by the test itself, so this load does not depend on the library's save.
	std::ofstream(Project / "notes.txt") << "Hello";
	const FChildResult Result = Run("call KorvelGameModeBase.FileLoadString FileName=\"notes.txt\"\n"
	                                "call KorvelGameModeBase.FileLoadString FileName=\"missing.txt\" "
	                                "FileContents=\"kept\"\n"
	                                "call KorvelGameModeBase.FileLoadString FileName=\"\" FileContents=\"kept\"\n");
	EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
	EXPECT_EQ(Result.Out, "KorvelGameModeBase.FileLoadString: FileContents=\"Hello\" ReturnValue=True\n"
	                      "KorvelGameModeBase.FileLoadString: FileContents=\"kept\" ReturnValue=False\n"
	                      "KorvelGameModeBase.FileLoadString: FileContents=\"kept\" ReturnValue=False\n");
}
} // namespace
