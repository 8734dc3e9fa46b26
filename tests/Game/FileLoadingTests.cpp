/*
 * Tests saving and loading text files through UFileLoading, with names resolved against the
 * project folder. The free functions Load and Save hide how the call is made, so the same
 * expectations run for a native call, a call by name and a script frame. Temporary projects give
 * the tests a folder whose files can be written and read without the code under test, which lets a
 * save be checked apart from a load. The last tests cover a game without a project file and script
 * code that names no variable for the loaded text.
 */
#include "FileLoading.h"
#include "GameTestEnvironment.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"
#include "ReflectedCall.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>

namespace
{
// How the content reaches the two functions: a native call, a call by name through
// ProcessEvent, or a script frame whose code designates every parameter.
enum class ECallStyle
{
	Direct,
	ByName,
	Script,
};

const char* StyleName(ECallStyle Style)
{
	switch (Style)
	{
		case ECallStyle::Direct:
			return "Direct";
		case ECallStyle::ByName:
			return "ByName";
		// Covers Script and any value added later. A new style needs its own case here, or its
		// tests would get the same names as those of Script.
		default:
			return "Script";
	}
}

// Name the cases in test listings, which would otherwise show their bytes.
[[maybe_unused]] void PrintTo(ECallStyle Style, std::ostream* Out)
{
	*Out << StyleName(Style);
}

// Gives the exact UTF-16 units, so that comparisons in the tests notice differences in case, line
// ends and surrogates.
std::u16string Units(const FString& Text)
{
	return std::u16string(Text.View());
}

// The functions are static, but a call by name still needs an object to run on. The class default
// object serves, so no instance has to be made.
UObject* Library()
{
	return UFileLoading::StaticClass()->GetDefaultObject();
}

bool Load(ECallStyle Style, const FString& FileName, FString& FileContents)
{
	if (Style == ECallStyle::Direct)
	{
		return UFileLoading::LoadStringFromFile(FileName, FileContents);
	}
	const FReflectedCall Call(Library(), TEXT("LoadStringFromFile"));
	// EXPECT is used because ASSERT returns without a value and so does not compile in a function
	// that returns bool.
	EXPECT_TRUE(Call.IsValid());
	Call.Str(TEXT("FileName")) = FileName;
	// The slot starts with the caller's text, so a failed load that leaves it alone hands the same
	// text back. With "before" and a missing file, the caller still holds "before" afterwards.
	Call.Str(TEXT("FileContents")) = FileContents;
	if (Style == ECallStyle::ByName)
	{
		Call.Process();
	}
	else
	{
		EXPECT_TRUE(Call.RunScript({TEXT("FileName"), TEXT("FileContents")}));
	}
	EXPECT_EQ(Units(Call.Str(TEXT("FileName"))), Units(FileName)) << "the caller's FileName is left as it was";
	// Copied back whether or not the load succeeded, so a change made by a failing load would
	// reach the caller and be noticed.
	FileContents = Call.Str(TEXT("FileContents"));
	return Call.ReturnValue();
}

// Mirrors Load, but both parameters are inputs, so both are checked to be unchanged after a
// reflected call.
bool Save(ECallStyle Style, const FString& FileName, const FString& String)
{
	if (Style == ECallStyle::Direct)
	{
		return UFileLoading::SaveStringToFile(FileName, String);
	}
	const FReflectedCall Call(Library(), TEXT("SaveStringToFile"));
	EXPECT_TRUE(Call.IsValid());
	Call.Str(TEXT("FileName")) = FileName;
	Call.Str(TEXT("String")) = String;
	if (Style == ECallStyle::ByName)
	{
		Call.Process();
	}
	else
	{
		EXPECT_TRUE(Call.RunScript({TEXT("FileName"), TEXT("String")}));
	}
	EXPECT_EQ(Units(Call.Str(TEXT("FileName"))), Units(FileName)) << "the caller's FileName is left as it was";
	EXPECT_EQ(Units(Call.Str(TEXT("String"))), Units(String));
	return Call.ReturnValue();
}

// Every file and folder below Root, relative to it: what a call left behind.
std::set<std::string> Entries(const std::filesystem::path& Root)
{
	std::set<std::string> Found;
	// Folders are listed as well as files: "Saved/Sub/notes.txt" yields "Saved", "Saved/Sub" and
	// the file. Only names are recorded, so changed contents must be checked separately.
	for (const auto& Entry : std::filesystem::recursive_directory_iterator(Root))
	{
		Found.insert(std::filesystem::relative(Entry.path(), Root).string());
	}
	return Found;
}

class FileLoading : public testing::TestWithParam<ECallStyle>
{
protected:
	void SetUp() override { StartObjectSystemOnce(); }

	bool Load(const FString& FileName, FString& FileContents) const
	{
		// The leading colons are required, since the member of the same name hides the free
		// function inside this class.
		return ::Load(GetParam(), FileName, FileContents);
	}
	bool Save(const FString& FileName, const FString& String) const { return ::Save(GetParam(), FileName, String); }

	// GoogleTest makes a new fixture for each test, so no test sees the files of another.
	FTemporaryProject Project;
};

TEST_P(FileLoading, NamesAreTakenFromTheProjectFolder)
{
	ASSERT_TRUE(Save(TEXT("notes.txt"), TEXT("Top")));
	ASSERT_TRUE(Save(TEXT("Saved/Sub/notes.txt"), TEXT("Deep"))) << "the missing folders are made";
	EXPECT_EQ(Project.ReadFile("notes.txt"), "Top");
	EXPECT_EQ(Project.ReadFile("Saved/Sub/notes.txt"), "Deep");

	FString Contents;
	EXPECT_TRUE(Load(TEXT("notes.txt"), Contents));
	EXPECT_EQ(Units(Contents), u"Top");
	EXPECT_TRUE(Load(TEXT("Saved\\Sub\\notes.txt"), Contents)) << "a backslash separates folders too";
	EXPECT_EQ(Units(Contents), u"Deep");
}

TEST_P(FileLoading, AnEmptyNameNamesTheProjectFolderItself)
{
	const std::set<std::string> Before = Entries(Project.Root());
	FString Contents(TEXT("before"));
	// The empty name resolves to a folder, which can be neither read nor replaced as a file, so
	// both calls must fail and the text must stay as it was.
	EXPECT_FALSE(Load(FString(), Contents));
	EXPECT_EQ(Units(Contents), u"before");
	EXPECT_FALSE(Save(FString(), TEXT("text")));
	EXPECT_EQ(Entries(Project.Root()), Before) << "no file, temporary or other, is left";
}

TEST_P(FileLoading, AMissingFileKeepsWhatAnEarlierLoadGave)
{
	Project.WriteFile("notes.txt", "First");
	FString Contents(TEXT("before"));
	// A successful load comes first, so the failures below are shown to keep loaded text and not
	// merely the initial value.
	ASSERT_TRUE(Load(TEXT("notes.txt"), Contents));
	EXPECT_FALSE(Load(TEXT("missing.txt"), Contents));
	EXPECT_EQ(Units(Contents), u"First");
	EXPECT_FALSE(Load(TEXT("Missing/notes.txt"), Contents));
	EXPECT_EQ(Units(Contents), u"First");
}

TEST_P(FileLoading, ASaveReplacesAllOfALongerFile)
{
	Project.WriteFile("notes.txt", std::string(10000, 'x'));
	ASSERT_TRUE(Save(TEXT("notes.txt"), TEXT("short")));
	// The old file held 10000 characters; anything left beyond the 5 new ones would make this
	// comparison fail.
	EXPECT_EQ(Project.ReadFile("notes.txt"), "short");
	FString Contents;
	EXPECT_TRUE(Load(TEXT("notes.txt"), Contents));
	EXPECT_EQ(Units(Contents), u"short");
}

TEST_P(FileLoading, AFailedSaveLeavesWhatWasThere)
{
	// A folder where the file should be, a file where a folder should be, a hash-verified file.
	Project.WriteFile("Saved/notes.txt/inside.txt", "inside");
	Project.WriteFile("plain.txt", "old");
	Project.WriteFile("verified.txt", "verified");
	IFileManager::Get().AddHashVerifiedFile(*(FPaths::ProjectDir() + TEXT("verified.txt")));
	// Taken after the setup and before the first save, so that a leftover temporary file or a
	// newly made folder shows as a difference.
	const std::set<std::string> Before = Entries(Project.Root());

	EXPECT_FALSE(Save(TEXT("Saved/notes.txt"), TEXT("new")));
	EXPECT_FALSE(Save(TEXT("plain.txt/inner.txt"), TEXT("new")));
	EXPECT_FALSE(Save(TEXT("verified.txt"), TEXT("new")));

	EXPECT_EQ(Entries(Project.Root()), Before);
	// The listing compares names only, so the contents of all three files are read back as well.
	EXPECT_EQ(Project.ReadFile("Saved/notes.txt/inside.txt"), "inside");
	EXPECT_EQ(Project.ReadFile("plain.txt"), "old");
	EXPECT_EQ(Project.ReadFile("verified.txt"), "verified");

	FString Contents(TEXT("before"));
	EXPECT_FALSE(Load(TEXT("Saved/notes.txt"), Contents));
	EXPECT_EQ(Units(Contents), u"before");
}

INSTANTIATE_TEST_SUITE_P(Calls, FileLoading,
                         testing::Values(ECallStyle::Direct, ECallStyle::ByName, ECallStyle::Script),
                         [](const testing::TestParamInfo<ECallStyle>& Info) { return StyleName(Info.param); });

struct FRoundTripCase
{
	const char* Label;
	std::u16string Text;
	// What the automatic encoding puts in the file.
	std::string Bytes;
};

[[maybe_unused]] void PrintTo(const FRoundTripCase& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

// Plain seven-bit text is stored one byte per character; other text becomes UTF-16 with a two-byte
// mark in front. The accented word has 4 units, so 2 + 4 * 2 = 10 bytes. The length is passed
// explicitly because the bytes contain zeros, which would otherwise end the string early. Its
// literal is split after the mark because a following "c" would be read as another hex digit.
const FRoundTripCase RoundTripCases[] = {
    {"SevenBit", u"Hello,\r\n\tworld", "Hello,\r\n\tworld"},
    {"Accented", u"caf\u00E9",
     std::string("\xFF\xFE"
                 "c\0a\0f\0\xE9\0",
                 10)},
    {"SurrogatePair", u"\U0001F600!", std::string("\xFF\xFE\x3D\xD8\x00\xDE!\0", 8)},
    {"Empty", u"", ""},
};

class FileLoadingRoundTrip : public testing::TestWithParam<std::tuple<ECallStyle, FRoundTripCase>>
{
protected:
	void SetUp() override { StartObjectSystemOnce(); }

	FTemporaryProject Project;
};

TEST_P(FileLoadingRoundTrip, TheLoadGivesBackWhatTheSaveWrote)
{
	const auto& [Style, Case] = GetParam();
	const FString Text(FStringView(Case.Text));
	ASSERT_TRUE(Save(Style, TEXT("Saved/text.txt"), Text));
	// Checks the raw bytes before loading, so that matching mistakes in save and load cannot
	// cancel each other out.
	EXPECT_EQ(Project.ReadFile("Saved/text.txt"), Case.Bytes);

	FString Contents(TEXT("stale"));
	EXPECT_TRUE(Load(Style, TEXT("Saved/text.txt"), Contents));
	EXPECT_EQ(Units(Contents), Case.Text);
}

// Three styles times four texts give twelve cases, with joined names such as "DirectAccented".
INSTANTIATE_TEST_SUITE_P(Texts, FileLoadingRoundTrip,
                         testing::Combine(testing::Values(ECallStyle::Direct, ECallStyle::ByName, ECallStyle::Script),
                                          testing::ValuesIn(RoundTripCases)),
                         [](const testing::TestParamInfo<FileLoadingRoundTrip::ParamType>& Info)
                         { return std::string(StyleName(std::get<0>(Info.param))) + std::get<1>(Info.param).Label; });

// A packaged game sets no project file: its project folder is two levels above the executable's.
TEST(FileLoadingPackaged, NamesAreTakenFromTwoFoldersAboveTheExecutable)
{
	StartObjectSystemOnce();
	// The project path is shared by the whole process, so it is kept here and put back at the end
	// for the tests that follow.
	const FString LaunchedWith = FPaths::GetProjectFilePath();
	FPaths::SetProjectFilePath(FString());
	// The process id keeps test programs that run at the same time out of each other's folder.
	const std::string Folder = "KorvelPackaged" + std::to_string(::getpid());
	const FString FileName = FString::FromUtf8(Folder + "/Sub/notes.txt");
	const std::filesystem::path Packaged =
	    std::filesystem::path(FString(FPlatformProcess::BaseDir()).ToUtf8()) / ".." / ".." / Folder;

	// These checks are EXPECT and not ASSERT, so that a failure still reaches the cleanup and the
	// restored path below.
	EXPECT_TRUE(UFileLoading::SaveStringToFile(FileName, TEXT("Packaged")));
	EXPECT_TRUE(std::filesystem::is_regular_file(Packaged / "Sub" / "notes.txt"));
	FString Contents;
	EXPECT_TRUE(UFileLoading::LoadStringFromFile(FileName, Contents));
	EXPECT_EQ(Units(Contents), u"Packaged");

	std::error_code Ignored;
	// The overload with an error code reports a failed removal without throwing, so the path is
	// restored regardless.
	std::filesystem::remove_all(Packaged, Ignored);
	FPaths::SetProjectFilePath(LaunchedWith);
}

class FileLoadingScript : public testing::Test
{
protected:
	void SetUp() override { StartObjectSystemOnce(); }

	FTemporaryProject Project;
};

TEST_F(FileLoadingScript, CodeThatDesignatesNoVariableForTheContentsLoadsIntoATemporary)
{
	Project.WriteFile("notes.txt", "Hello");
	const FReflectedCall Call(Library(), TEXT("LoadStringFromFile"));
	Call.Str(TEXT("FileName")) = TEXT("notes.txt");
	Call.Str(TEXT("FileContents")) = TEXT("untouched");
	// The null entry stands for a parameter without a variable. The result must still be true,
	// while the slot set above keeps "untouched", which shows that the loaded text went elsewhere.
	EXPECT_TRUE(Call.RunScript({TEXT("FileName"), nullptr}));
	EXPECT_TRUE(Call.ReturnValue());
	EXPECT_EQ(Units(Call.Str(TEXT("FileContents"))), u"untouched");

	const FReflectedCall Missing(Library(), TEXT("LoadStringFromFile"));
	Missing.Str(TEXT("FileName")) = TEXT("missing.txt");
	// Preset to true so that the false expected below can only come from the call.
	Missing.ReturnValue() = true;
	EXPECT_TRUE(Missing.RunScript({TEXT("FileName"), nullptr}));
	EXPECT_FALSE(Missing.ReturnValue());
}
} // namespace
