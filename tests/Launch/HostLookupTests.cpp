/*
 * Runs the host binary on a temporary project and compares what its call commands print with the
 * exact text expected. The fixture creates the folder and the project descriptor, the test body
 * adds a configuration file when the case has one, and RunChild feeds the script through standard
 * input. The folder is removed after each case, so no case sees another's configuration.
 */
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace
{
struct FHostLookupCase
{
	const char* Name;
	// The project's Config/DefaultGame.ini; nullptr writes none.
	const char* GameIni;
	std::string Script;
	std::string Out;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FHostLookupCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// The built host over a project folder of the test's own, which loads the Korvel module.
class HostLookup : public testing::TestWithParam<FHostLookupCase>
{
protected:
	void SetUp() override
	{
		// mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and
		// it creates a folder with a unique name.
		std::string Template = (std::filesystem::temp_directory_path() / "KorvelLookupXXXXXX").string();
		Root = mkdtemp(Template.data());
		std::filesystem::create_directories(Root / "Project" / "Config");
		std::filesystem::create_directories(Root / "Scratch");
		std::ofstream(Root / "Project" / "Project.uproject", std::ios::binary)
		    << "{\"FileVersion\":3,\"Modules\":[{\"Name\":\"Korvel\",\"Type\":\"Runtime\",\"LoadingPhase\":\"Default\"}"
		       "]}";
	}
	void TearDown() override
	{
		// With an error code, remove_all reports a failed removal there and does not throw out of
		// TearDown.
		std::error_code Ignored;
		std::filesystem::remove_all(Root, Ignored);
	}

	std::filesystem::path Root;
};

TEST_P(HostLookup, PrintsWhatTheCallReturns)
{
	const FHostLookupCase& Case = GetParam();
	if (Case.GameIni)
	{
		// The temporary stream is destroyed at the end of the statement, so the file is flushed
		// and closed before the child starts.
		std::ofstream(Root / "Project" / "Config" / "DefaultGame.ini", std::ios::binary) << Case.GameIni;
	}
	const FChildResult Result =
	    RunChild(VARNIK_GAME_BINARY, {(Root / "Project" / "Project.uproject").string()}, Case.Script, Root / "Scratch");
	EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
	EXPECT_EQ(Result.Out, Case.Out);
	EXPECT_EQ(Result.Err.find("error: "), std::string::npos) << Result.Err;
}

const FHostLookupCase HostLookupCases[] = {
    {"FindClassHitsAndMisses", nullptr,
     "call Falling_Shape.FindClass ClassName=\"Actor\"\n"
     "call Falling_Shape.FindClass ClassName=\"/script/korvel.falling_shape\"\n"
     "call Falling_Shape.FindClass ClassName=\"AFalling_Shape\"\n"
     "call Falling_Shape.FindClass ClassName=\"\"\n",
     "Falling_Shape.FindClass: ReturnValue=/Script/Engine.Actor\n"
     "Falling_Shape.FindClass: ReturnValue=/Script/Korvel.Falling_Shape\n"
     "Falling_Shape.FindClass: ReturnValue=None\n"
     "Falling_Shape.FindClass: ReturnValue=None\n"},
    {"ProjectVersion", "[/Script/EngineSettings.GeneralProjectSettings]\nProjectVersion=2.3.1 \"rc\" \xc3\xa9\n",
     "call ProjectSettings.GetAppVersion\n",
     "ProjectSettings.GetAppVersion: ReturnValue=\"2.3.1 \\\"rc\\\" \\u00E9\"\n"},
    {"NoProjectVersion", nullptr, "call ProjectSettings.GetAppVersion\n",
     "ProjectSettings.GetAppVersion: ReturnValue=\"\"\n"},
};

INSTANTIATE_TEST_SUITE_P(Sessions, HostLookup, testing::ValuesIn(HostLookupCases),
                         [](const testing::TestParamInfo<FHostLookupCase>& Info) { return Info.param.Name; });
} // namespace
