/*
 * Checks how FPaths splits, joins and resolves paths, and where it places the project and engine
 * folders. The project file and the foreign engine folder are process-wide settings, so the tests
 * that depend on them use a fixture that clears both afterwards. The splitting and joining tests
 * need neither setting and run without it.
 */
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"
#include "TempProject.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace
{
std::string Utf8(const FString& Text)
{
	return Text.ToUtf8();
}

class Paths : public ::testing::Test
{
protected:
	void TearDown() override
	{
		// An empty path counts as no project being set, which the packaged layout test expects to
		// find.
		FPaths::SetProjectFilePath(FString());
		FPaths::SetForeignEngineDir(FStringView());
	}
};

// Directory is the text before the last separator, Clean the text after it, and Base is Clean
// without its last extension: "a\b\c.tar.gz" gives "a\b", "c.tar.gz" and "c.tar".
struct FPathCase
{
	const char* Name;
	const char16_t* Path;
	const char* Directory;
	const char* Clean;
	const char* Base;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FPathCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class PathParts : public ::testing::TestWithParam<FPathCase>
{
};

TEST_P(PathParts, SplitAtTheLastSeparator)
{
	const FPathCase& Case = GetParam();
	EXPECT_EQ(Utf8(FPaths::GetPath(Case.Path)), Case.Directory);
	EXPECT_EQ(Utf8(FPaths::GetCleanFilename(Case.Path)), Case.Clean);
	EXPECT_EQ(Utf8(FPaths::GetBaseFilename(Case.Path)), Case.Base);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathParts,
                         ::testing::Values(FPathCase{"Nested", u"a/b/c.txt", "a/b", "c.txt", "c"},
                                           FPathCase{"BareName", u"c.txt", "", "c.txt", "c"},
                                           FPathCase{"Rooted", u"/p/Game.uproject", "/p", "Game.uproject", "Game"},
                                           FPathCase{"Backslashes", u"a\\b\\c.tar.gz", "a\\b", "c.tar.gz", "c.tar"},
                                           FPathCase{"TrailingSeparator", u"a/b/", "a/b", "", ""},
                                           FPathCase{"Empty", u"", "", "", ""}),
                         [](const ::testing::TestParamInfo<FPathCase>& Info) { return Info.param.Name; });
} // namespace

TEST(PathsCombine, JoinsWithExactlyOneSeparator)
{
	EXPECT_EQ(Utf8(FPaths::Combine(u"a", u"b")), "a/b");
	EXPECT_EQ(Utf8(FPaths::Combine(u"a/", u"b")), "a/b");
	EXPECT_EQ(Utf8(FPaths::Combine(u"a/", u"/b")), "a/b");
	// An empty part adds no separator; otherwise "b" would turn into the rooted path "/b".
	EXPECT_EQ(Utf8(FPaths::Combine(u"", u"b")), "b");
	EXPECT_EQ(Utf8(FPaths::Combine(u"a", u"")), "a");
}

TEST_F(Paths, ProjectDirWithoutProjectIsThePackagedLayout)
{
	EXPECT_FALSE(FPaths::IsProjectFilePathSet());
	// Ends in a slash, so a file name can be appended directly.
	EXPECT_EQ(Utf8(FPaths::ProjectDir()), "../../");
	EXPECT_EQ(Utf8(FPaths::ProjectConfigDir()), "../../Config/");
}

TEST_F(Paths, ProjectDirIsTheProjectFilesFolder)
{
	FPaths::SetProjectFilePath(FString(TEXT("C:\\Games\\Varnik\\VarnikGame.uproject")));
	// Backslashes come back as forward slashes, and the folders below follow the same form.
	EXPECT_EQ(Utf8(FPaths::GetProjectFilePath()), "C:/Games/Varnik/VarnikGame.uproject");
	EXPECT_EQ(Utf8(FPaths::ProjectDir()), "C:/Games/Varnik/");
	EXPECT_EQ(Utf8(FPaths::ProjectConfigDir()), "C:/Games/Varnik/Config/");
	EXPECT_EQ(Utf8(FPaths::ProjectSavedDir()), "C:/Games/Varnik/Saved/");
	EXPECT_EQ(Utf8(FPaths::ProjectUserDir()), "C:/Games/Varnik/");

	// A project file directly under the root must give "/"; an empty folder would turn rooted
	// paths into relative ones.
	FPaths::SetProjectFilePath(FString(TEXT("/Varnik.uproject")));
	EXPECT_EQ(Utf8(FPaths::ProjectDir()), "/");
}

TEST_F(Paths, RelativePathsResolveAgainstTheExecutablesFolder)
{
	const FString Base = FPlatformProcess::BaseDir();
	// "." is dropped and "y/.." cancels out, which leaves "x/z.txt" below the base folder.
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(u"x/./y/../z.txt")), Utf8(Base + TEXT("x/z.txt")));
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(u"/abs/dir/")), "/abs/dir/");
	// The base folder ends in a slash, which is cut off first so that GetPath removes a whole
	// folder: "/a/b/" becomes "/a/b" and then "/a".
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(u"..")), Utf8(FPaths::GetPath(Base.Left(Base.Len() - 1))));
}

TEST_F(Paths, EngineDirFallsBackOnlyToAFolderWithBinaries)
{
	FTempProject Project;
	const FString Foreign = FString::FromUtf8((Project.Root / "Engine").string());
	// Created without Binaries at first, so naming it as the foreign folder must not change the
	// result yet.
	std::filesystem::create_directories(Project.Root / "Engine");

	EXPECT_EQ(Utf8(FPaths::EngineDir()), "../../../Engine/");
	FPaths::SetForeignEngineDir(Foreign);
	EXPECT_EQ(Utf8(FPaths::EngineDir()), "../../../Engine/");

	std::filesystem::create_directories(Project.Root / "Engine" / "Binaries");
	// The folder is not set again: creating Binaries on disk is enough for the next call to choose
	// it.
	EXPECT_EQ(Utf8(FPaths::EngineDir()), Utf8(Foreign + TEXT("/")));
	EXPECT_EQ(Utf8(FPaths::EngineConfigDir()), Utf8(Foreign + TEXT("/Config/")));
}
