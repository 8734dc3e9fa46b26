/*
 * Drives the built game host from outside, as a child process, and checks its exit code, its
 * output and its error lines. The VarnikGame fixture gives each test a fresh project folder, and
 * its run helpers go through RunChild with a file as standard input. Two tables cover scripted
 * sessions and broken project descriptors, and the single tests at the end cover project
 * arguments, configuration, module selection, the sample demo and the prompt. The expected exit
 * codes are 0 for a session without errors, 1 when a command failed and 2 when startup failed.
 */
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* const ProjectFile =
    "{\"FileVersion\":3,\"EngineAssociation\":\"4.19\","
    "\"Modules\":[{\"Name\":\"Korvel\",\"Type\":\"Runtime\",\"LoadingPhase\":\"Default\"}]}";

// Keeps only the lines that begin with "error: ", in their order, so other text on the error
// stream does not disturb the comparisons. A line with anything before that prefix is not counted.
std::vector<std::string> ErrorLines(const std::string& Err)
{
	std::vector<std::string> Lines;
	std::istringstream Stream(Err);
	for (std::string Line; std::getline(Stream, Line);)
	{
		if (Line.starts_with("error: "))
		{
			Lines.push_back(Line);
		}
	}
	return Lines;
}

// A project folder of the test's own, with the sample's descriptor and no configuration.
class VarnikGame : public ::testing::Test
{
protected:
	// The folders come first because opening an output file does not create the folders above it.
	void SetUp() override
	{
		std::string Template = (std::filesystem::temp_directory_path() / "KorvelHostXXXXXX").string();
		Root = mkdtemp(Template.data());
		Project = Root / "Project";
		std::filesystem::create_directories(Project / "Config");
		std::filesystem::create_directories(Root / "Scratch");
		Write("Project/Project.uproject", ProjectFile);
	}
	void TearDown() override
	{
		std::error_code Ignored;
		std::filesystem::remove_all(Root, Ignored);
	}

	// Replaces the whole file, and the temporary stream closes it before the call returns, so a
	// child started next reads the complete text.
	void Write(const std::filesystem::path& RelativePath, const std::string& Bytes) const
	{
		std::ofstream(Root / RelativePath, std::ios::binary) << Bytes;
	}

	// Passes Arguments on unchanged; an empty list starts the host without a project argument,
	// which the demo and jump tests rely on.
	FChildResult Run(const std::vector<std::string>& Arguments, const std::string& Input) const
	{
		return RunChild(VARNIK_GAME_BINARY, Arguments, Input, Root / "Scratch");
	}

	FChildResult RunProject(const std::string& Input) const
	{
		return Run({(Project / "Project.uproject").string()}, Input);
	}

	std::filesystem::path Root;
	std::filesystem::path Project;
};

// In the table, ExitCode is 1 exactly for the rows that expect Errors. Out is the whole standard
// output, not a part of it.
struct FSessionCase
{
	const char* Name;
	std::string Script;
	int ExitCode;
	std::string Out;
	std::vector<std::string> Errors;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FSessionCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// The parameter comes from WithParamInterface because VarnikGame already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class VarnikGameSession : public VarnikGame, public ::testing::WithParamInterface<FSessionCase>
{
};

TEST_P(VarnikGameSession, RunsTheScript)
{
	const FSessionCase& Case = GetParam();
	const FChildResult Result = RunProject(Case.Script);
	EXPECT_EQ(Result.ExitCode, Case.ExitCode) << Result.Err;
	EXPECT_EQ(Result.Out, Case.Out);
	// Comparing the whole list makes an extra, missing or reordered error fail the case.
	EXPECT_EQ(ErrorLines(Result.Err), Case.Errors);
	// Standard input is a file here, not a terminal: no prompt.
	EXPECT_EQ(Result.Err.find("> "), std::string::npos) << Result.Err;
}

// The frame number adds up over a session and is printed once per command: tick gives frame 1, and
// tick 2 after it gives frame 3 with no line for frame 2. A rejected command leaves the count
// alone, so in BadFrameCounts the five bad lines are followed by tick 0 printing frame 0. A
// rejected quit does not end the session either, which the frame 1 after "quit now" shows.
const FSessionCase SessionCases[] = {
    {"QuitEndsTheSession", "tick 3\nquit\ntick\n", 0, "frame 3\n", {}},
    {"EndOfInputEndsTheSession", "tick\ntick 2\n", 0, "frame 1\nframe 3\n", {}},
    {"EmptyInput", "", 0, "", {}},
    {"NoFinalNewline", "tick 2", 0, "frame 2\n", {}},
    {"BlankLinesAndWindowsLineEnds", "\n  \t\r\ntick\r\nquit\r\n", 0, "frame 1\n", {}},
    {"CommandNamesIgnoreCase", "TICK\nQuit\n", 0, "frame 1\n", {}},
    {"UnknownCommandFailsAndGoesOn", "bogus 1\ntick\n", 1, "frame 1\n", {"error: unknown command 'bogus'"}},
    {"UnterminatedQuoteFailsAndGoesOn",
     "call FileLoading.SaveStringToFile FileName=\"a b\ntick\n",
     1,
     "frame 1\n",
     {"error: unterminated quote in FileName=\"a b"}},
    {"BadFrameCounts",
     "tick x\ntick -1\ntick 1 2\ntick N=1\ntick 99999999999\ntick 0\n",
     1,
     "frame 0\n",
     {"error: tick: 'x' is not a frame count", "error: tick: '-1' is not a frame count", "error: usage: tick [N]",
      "error: usage: tick [N]", "error: tick: '99999999999' is not a frame count"}},
    {"QuitWithArgumentsFails", "quit now\ntick\n", 1, "frame 1\n", {"error: usage: quit"}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, VarnikGameSession, ::testing::ValuesIn(SessionCases),
                         [](const ::testing::TestParamInfo<FSessionCase>& Info) { return Info.param.Name; });

struct FStartupCase
{
	const char* Name;
	// The project file's text; none leaves the test's own.
	const char* Descriptor;
	// What the one error line mentions.
	const char* Mentions;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FStartupCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// Takes its parameter in the same way as VarnikGameSession, so each row gets its own project
// folder.
class VarnikGameStartup : public VarnikGame, public ::testing::WithParamInterface<FStartupCase>
{
};

TEST_P(VarnikGameStartup, FailsWithOneLine)
{
	const FStartupCase& Case = GetParam();
	Write("Project/Project.uproject", Case.Descriptor);
	const FChildResult Result = RunProject("tick\n");
	// Exit code 2 sets a failed startup apart from a failed command, and the empty output below
	// shows that the tick in the script never ran.
	EXPECT_EQ(Result.ExitCode, 2);
	EXPECT_EQ(Result.Out, "");
	// The count guards against one fault being reported twice or followed by further errors; the
	// search after it looks for the row's text.
	ASSERT_EQ(ErrorLines(Result.Err).size(), 1u) << Result.Err;
	EXPECT_NE(Result.Err.find(Case.Mentions), std::string::npos) << Result.Err;
}

// The rows run from text that is not JSON, through a wrong top level or version, to faults in a
// single module entry. Messages number the modules from one, so the only entry in
// ModuleWithoutName is "module 1".
const FStartupCase StartupCases[] = {
    {"NotJson", "{\"FileVersion\": 3,", "not valid JSON"},
    {"EmptyFile", "", "not valid JSON"},
    {"NotAnObject", "[]", "not a JSON object"},
    {"NoFileVersion", "{\"Modules\":[]}", "FileVersion"},
    {"NewerFileVersion", "{\"FileVersion\":4}", "unsupported \"FileVersion\" 4"},
    {"ModulesNotAList", "{\"FileVersion\":3,\"Modules\":{}}", "\"Modules\" is not a list"},
    {"ModuleWithoutName", "{\"FileVersion\":3,\"Modules\":[{\"Type\":\"Runtime\"}]}", "module 1 has no \"Name\""},
    {"ModuleWithoutType", "{\"FileVersion\":3,\"Modules\":[{\"Name\":\"Korvel\"}]}", "has no \"Type\""},
    {"UnknownModuleType", "{\"FileVersion\":3,\"Modules\":[{\"Name\":\"Korvel\",\"Type\":\"Gadget\"}]}",
     "unknown type 'Gadget'"},
    {"UnknownLoadingPhase",
     "{\"FileVersion\":3,\"Modules\":[{\"Name\":\"Korvel\",\"Type\":\"Runtime\",\"LoadingPhase\":\"Later\"}]}",
     "unsupported \"LoadingPhase\""},
    {"ModuleNotLinked", "{\"FileVersion\":3,\"Modules\":[{\"Name\":\"NoSuchModule\",\"Type\":\"Runtime\"}]}",
     "module 'NoSuchModule' could not be loaded"},
};

INSTANTIATE_TEST_SUITE_P(Projects, VarnikGameStartup, ::testing::ValuesIn(StartupCases),
                         [](const ::testing::TestParamInfo<FStartupCase>& Info) { return Info.param.Name; });
} // namespace

// Four ways to name no usable project: a path that does not exist, a folder without a project
// file, a file of another kind, and a valid project followed by a surplus argument.
TEST_F(VarnikGame, MissingOrWrongProjectArgumentFailsStartup)
{
	std::filesystem::create_directories(Root / "Empty");
	Write("notes.txt", "text");
	const std::vector<std::vector<std::string>> Arguments = {
	    {(Root / "Missing.uproject").string()},
	    {(Root / "Empty").string()},
	    {(Root / "notes.txt").string()},
	    {(Project / "Project.uproject").string(), "extra"},
	};
	for (const std::vector<std::string>& Argument : Arguments)
	{
		const FChildResult Result = Run(Argument, "tick\n");
		// Argument[0] is valid because each list above holds at least one entry.
		EXPECT_EQ(Result.ExitCode, 2) << Argument[0];
		EXPECT_EQ(Result.Out, "");
		EXPECT_EQ(ErrorLines(Result.Err).size(), 1u) << Result.Err;
	}
}

TEST_F(VarnikGame, UnreadableConfigurationFailsStartup)
{
	// A folder under the file's name exists but cannot be read as a file. This fails for every
	// user, whereas removed read permission would not stop root.
	std::filesystem::create_directories(Project / "Config" / "DefaultGame.ini");
	const FChildResult Result = RunProject("tick\n");
	EXPECT_EQ(Result.ExitCode, 2);
	EXPECT_NE(Result.Err.find("error: cannot read configuration file"), std::string::npos) << Result.Err;
}

// SetUp puts one project file into the folder, so the folder's path alone is enough to start the
// session.
TEST_F(VarnikGame, FolderArgumentFindsItsProjectFile)
{
	const FChildResult Result = Run({Project.string()}, "tick\n");
	EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
	EXPECT_EQ(Result.Out, "frame 1\n");
}

// Korvel leaves out its LoadingPhase and still has to be accepted. KorvelEditor is to be passed
// over for its Editor type and KorvelTools for its None phase; a failed attempt to load either
// would end startup as in the ModuleNotLinked row.
TEST_F(VarnikGame, ModulesTheGameDoesNotLoadAreSkipped)
{
	Write("Project/Project.uproject", "{\"FileVersion\":3,\"Modules\":[{\"Name\":\"Korvel\",\"Type\":\"Runtime\"},"
	                                  "{\"Name\":\"KorvelEditor\",\"Type\":\"Editor\",\"LoadingPhase\":\"Default\"},"
	                                  "{\"Name\":\"KorvelTools\",\"Type\":\"Runtime\",\"LoadingPhase\":\"None\"}]}");
	const FChildResult Result = RunProject("tick\n");
	EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
	EXPECT_EQ(Result.Out, "frame 1\n");
}

TEST_F(VarnikGame, WithoutArgumentRunsTheSampleProjectsDemo)
{
	std::ifstream Demo(VARNIK_SAMPLE_DEMO, std::ios::binary);
	const std::string Script((std::istreambuf_iterator<char>(Demo)), {});
	// An empty script would still end with exit code 0, as the EmptyInput row shows, so a demo
	// file that cannot be read has to be caught here.
	ASSERT_FALSE(Script.empty());
	const FChildResult Result = Run({}, Script);
	EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
	EXPECT_TRUE(ErrorLines(Result.Err).empty()) << Result.Err;
	// The demo shows the jump from the key press to the landing, and a press that does not jump.
	EXPECT_NE(Result.Out.find("player.bPressedJump=True\n"), std::string::npos) << Result.Out;
	// The two ground messages are looked for on the error stream, while the property values come
	// from standard output.
	EXPECT_NE(Result.Err.find("player left the ground"), std::string::npos) << Result.Err;
	EXPECT_NE(Result.Err.find("player reached the ground"), std::string::npos) << Result.Err;
	// The four lines must follow each other directly: once IsConnected is True, the key press is
	// accepted as a command but leaves bPressedJump False after the next tick.
	EXPECT_NE(Result.Out.find("player.IsConnected=True\npress SpaceBar\nframe 91\nplayer.bPressedJump=False\n"),
	          std::string::npos)
	    << Result.Out;
}

// The two sessions differ only in the line that sets IsConnected, so the opposite values of
// bPressedJump come from that property alone.
TEST_F(VarnikGame, JumpKeyPressedReachesTheCharacterUnlessConnected)
{
	const FChildResult Free = Run({}, "press SpaceBar\ntick\nget player.bPressedJump\n");
	EXPECT_EQ(Free.ExitCode, 0) << Free.Err;
	EXPECT_NE(Free.Out.find("player.bPressedJump=True\n"), std::string::npos) << Free.Out;

	const FChildResult Connected =
	    Run({}, "set player.IsConnected True\npress SpaceBar\ntick\nget player.bPressedJump\n");
	EXPECT_EQ(Connected.ExitCode, 0) << Connected.Err;
	EXPECT_NE(Connected.Out.find("player.bPressedJump=False\n"), std::string::npos) << Connected.Out;
}

TEST_F(VarnikGame, PromptsOnlyOnATerminal)
{
	// Calls RunChildOnTerminal directly because the fixture's own Run gives the child a file as
	// standard input.
	const FChildResult Result = RunChildOnTerminal(VARNIK_GAME_BINARY, {(Project / "Project.uproject").string()},
	                                               "tick\nquit\n", Root / "Scratch");
	EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
	EXPECT_EQ(Result.Out, "frame 1\n");
	// One prompt for each line read, tick and quit; the session ends at quit, before a third
	// prompt.
	EXPECT_EQ(Result.Err, "> > ");
}
