/*
 * Runs the generator program through the shell on small headers and checks its exit code, its
 * error text and the files it leaves behind. The fixture gives each test an empty folder;
 * WriteHeader fills it, ModuleArguments builds the usual options and Run starts the program and
 * stores its error output in Stderr. The tests cover a full run, a repeated run after one change,
 * a failing header, a dependency between two modules and missing inputs.
 */
#include "OutputWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

// Runs the generator program in a fresh folder, as the build does.
class ReflectCommandLine : public testing::Test
{
protected:
	void SetUp() override
	{
		// The test's name keeps the tests of this suite apart, and the removal below clears what
		// an aborted earlier run may have left.
		Folder = fs::temp_directory_path() /
		         ("KorvelReflect-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
		fs::remove_all(Folder);
		fs::create_directories(Folder);
	}

	void TearDown() override { fs::remove_all(Folder); }

	void WriteHeader(const std::string& Name, const std::string& Text) { std::ofstream(Folder / Name) << Text; }

	// The exit code; the error output lands in Stderr.
	int Run(const std::string& Arguments)
	{
		// The shell splits this string at spaces and nothing is quoted, so the paths in it must
		// hold no spaces.
		const std::string Command =
		    std::string(KORVEL_REFLECT_EXECUTABLE) + " " + Arguments + " 2>" + (Folder / "stderr.txt").string();
		const int Status = std::system(Command.c_str());
		ReadTextFile((Folder / "stderr.txt").string(), Stderr);
		// std::system returns a wait status on POSIX, from which the exit code has to be
		// extracted.
		return WEXITSTATUS(Status);
	}

	// Headers goes in last and unchanged, so a caller can also pass further options there, as
	// RejectsMissingInputs does with --depends.
	std::string ModuleArguments(const std::string& Headers) const
	{
		return "--module Test --package /Script/Test --api TEST_API --output " + (Folder / "Out").string() + " " +
		       Headers;
	}

	fs::path Folder;
	std::string Stderr;
};

TEST_F(ReflectCommandLine, WritesTheModuleAndRewritesOnlyWhatChanged)
{
	WriteHeader("First.h", "UCLASS()\nclass UFirst : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	WriteHeader("Second.h", "UCLASS()\nclass USecond : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	const std::string Headers = (Folder / "First.h").string() + " " + (Folder / "Second.h").string();
	ASSERT_EQ(Run(ModuleArguments(Headers)), 0) << Stderr;
	for (const char* Name : {"First.generated.h", "First.gen.cpp", "Second.generated.h", "Second.gen.cpp",
	                         "Test.init.gen.cpp", "Test.manifest"})
	{
		EXPECT_TRUE(fs::exists(Folder / "Out" / Name)) << Name;
	}

	// An hour in the past makes a rewritten file stand out even where file times are coarse or
	// both runs fall into the same moment.
	const fs::file_time_type Old = fs::file_time_type::clock::now() - std::chrono::hours(1);
	for (const fs::directory_entry& Entry : fs::directory_iterator(Folder / "Out"))
	{
		fs::last_write_time(Entry.path(), Old);
	}
	// Second.h gains a property and First.h stays as it was, so the outputs of First must keep the
	// old time. The manifest must keep it too, as its content is not affected by a new property.
	WriteHeader("Second.h",
	            "UCLASS()\nclass USecond : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tfloat X;\n};\n");
	ASSERT_EQ(Run(ModuleArguments(Headers)), 0) << Stderr;
	EXPECT_EQ(fs::last_write_time(Folder / "Out" / "First.generated.h"), Old);
	EXPECT_EQ(fs::last_write_time(Folder / "Out" / "First.gen.cpp"), Old);
	EXPECT_EQ(fs::last_write_time(Folder / "Out" / "Test.manifest"), Old);
	EXPECT_NE(fs::last_write_time(Folder / "Out" / "Second.gen.cpp"), Old);
	// The package hash covers every header.
	EXPECT_NE(fs::last_write_time(Folder / "Out" / "Test.init.gen.cpp"), Old);
}

TEST_F(ReflectCommandLine, FailsWithTheLineAndWritesNothing)
{
	WriteHeader("Good.h", "UCLASS()\nclass UGood : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	WriteHeader("Bad.h",
	            "UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Bogus)\n\tfloat X;\n};\n");
	const std::string Bad = (Folder / "Bad.h").string();
	EXPECT_EQ(Run(ModuleArguments((Folder / "Good.h").string() + " " + Bad)), 1);
	// The marker with the unknown specifier is on the fifth line of Bad.h, and the message names
	// the header by the path given on the command line.
	EXPECT_EQ(Stderr, Bad + ":5: error: unknown UPROPERTY specifier 'Bogus'\n");
	// Good.h is valid and comes first, yet even the output folder must not exist: a fault in one
	// header has to stop the run before anything is written.
	EXPECT_FALSE(fs::exists(Folder / "Out"));
}

TEST_F(ReflectCommandLine, ReadsTheManifestOfAModuleItDependsOn)
{
	WriteHeader("Base.h", "UCLASS(Transient)\nclass TEST_API UBase : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	// This run must come first, because it writes the Test.manifest that the second module names
	// with --depends.
	ASSERT_EQ(Run(ModuleArguments((Folder / "Base.h").string())), 0) << Stderr;
	WriteHeader("Derived.h", "UCLASS()\nclass GAME_API UDerived : public UBase\n{\n\tGENERATED_BODY()\n};\n");
	const std::string Arguments = "--module Game --package /Script/Game --api GAME_API --output " +
	                              (Folder / "Game").string() + " --depends " +
	                              (Folder / "Out" / "Test.manifest").string() + " " + (Folder / "Derived.h").string();
	ASSERT_EQ(Run(Arguments), 0) << Stderr;
	std::string Manifest;
	ASSERT_TRUE(ReadTextFile((Folder / "Game" / "Game.manifest").string(), Manifest));
	EXPECT_NE(Manifest.find("class UDerived UBase 0x00100088 Engine\n"), std::string::npos) << Manifest;
	std::string Source;
	ASSERT_TRUE(ReadTextFile((Folder / "Game" / "Derived.gen.cpp").string(), Source));
	// Base.h is not passed to the second run, so the TEST_API in this declaration can only have
	// come from the manifest.
	EXPECT_NE(Source.find("TEST_API UClass* Z_Construct_UClass_UBase();"), std::string::npos);
}

TEST_F(ReflectCommandLine, RejectsMissingInputs)
{
	EXPECT_EQ(Run("--module Test"), 1);
	EXPECT_NE(Stderr.find("usage:"), std::string::npos);
	const std::string Missing = (Folder / "Missing.h").string();
	// The header is named but does not exist, so the message carries the path without a line
	// number.
	EXPECT_EQ(Run(ModuleArguments(Missing)), 1);
	EXPECT_EQ(Stderr, Missing + ": error: cannot read the header\n");
	EXPECT_EQ(Run(ModuleArguments("--depends " + (Folder / "None.manifest").string())), 1);
	EXPECT_NE(Stderr.find("cannot read the manifest"), std::string::npos);
}
} // namespace
