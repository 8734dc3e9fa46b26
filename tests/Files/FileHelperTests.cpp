/*
 * Checks that strings are saved as the right bytes and come back equal, and how file names are
 * understood. Two tables drive parameterized tests, one comparing saved bytes for each encoding
 * case and one doing round trips with random text. The remaining tests set the rules for missing
 * and empty files, folders given as files, replaced files and the forms a path may take. A load
 * that fails must leave the caller's string as it was.
 */
#include "FilesTestSupport.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/FileHelper.h"

#include <random>
#include <unistd.h>

namespace
{
struct FSaveCase
{
	const char* Name;
	std::u16string Text;
	EEncodingOptions Encoding;
	FBytes Bytes;
};

// The test framework finds this through the argument's namespace and prints the case by name
// instead of dumping the struct's bytes.
void PrintTo(const FSaveCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// AutoDetect writes one byte per character while no unit is above 0x7F. Otherwise the whole text
// becomes little-endian UTF-16 behind FF FE, so 'a' followed by U+00E9 gives FF FE 61 00 E9 00.
// Characters a forced encoding cannot hold turn into 3F, a question mark. Empty text gives an
// empty file, without a marker even when UTF-8 is forced. The unpaired surrogate is written as two
// literals because the letter A would otherwise be read as one more hex digit.
const FSaveCase SaveCases[] = {
    {"SevenBitAsBytes", u"Hello", EEncodingOptions::AutoDetect, BytesOf("Hello")},
    {"HighestSevenBit", u"\x7F", EEncodingOptions::AutoDetect, {0x7F}},
    {"OneEightBitCharacter", u"\u00E9", EEncodingOptions::AutoDetect, {0xFF, 0xFE, 0xE9, 0x00}},
    {"AllUnitsWide", u"a\u00E9", EEncodingOptions::AutoDetect, {0xFF, 0xFE, 0x61, 0x00, 0xE9, 0x00}},
    {"SurrogatePairUnchanged", u"\U0001F600", EEncodingOptions::AutoDetect, {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}},
    {"EmptyWritesNothing", u"", EEncodingOptions::AutoDetect, {}},
    {"EmptyWritesNoMarker", u"", EEncodingOptions::ForceUTF8, {}},
    {"ForcedUnicode", u"Hi", EEncodingOptions::ForceUnicode, {0xFF, 0xFE, 0x48, 0x00, 0x69, 0x00}},
    {"ForcedAnsi", u"a\u00E9", EEncodingOptions::ForceAnsi, {0x61, 0x3F}},
    {"ForcedUtf8",
     u"a\u00E9\U0001F600",
     EEncodingOptions::ForceUTF8,
     {0xEF, 0xBB, 0xBF, 0x61, 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}},
    {"ForcedUtf8WithoutMarker", u"\u20AC", EEncodingOptions::ForceUTF8WithoutBOM, {0xE2, 0x82, 0xAC}},
    {"Utf8UnpairedSurrogate",
     u"\xD800"
     u"A",
     EEncodingOptions::ForceUTF8WithoutBOM,
     {0x3F, 0x41}},
};

class FSaveEncodingTest : public FFilesTest, public testing::WithParamInterface<FSaveCase>
{
};

TEST_P(FSaveEncodingTest, SavesAsBytes)
{
	ASSERT_TRUE(FFileHelper::SaveStringToFile(GetParam().Text, *PathOf("saved.txt"), GetParam().Encoding));
	EXPECT_EQ(ReadBytes(NativePath("saved.txt")), GetParam().Bytes);
	EXPECT_EQ(ListFolder(Folder), std::vector<std::string>{"saved.txt"});
}

// Name becomes part of the test's name, so it must be unique within its table and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Strings, FSaveEncodingTest, testing::ValuesIn(SaveCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct FRoundTripCase
{
	const char* Name;
	// Units are drawn from 1 up to this value, inclusive: 0x7F keeps the file at one byte per
	// character, while 0xFFFF also allows lone surrogates.
	TCHAR HighestUnit;
	SIZE_T Length;
};

void PrintTo(const FRoundTripCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class FRoundTripTest : public FFilesTest, public testing::WithParamInterface<FRoundTripCase>
{
};

TEST_P(FRoundTripTest, SavedStringLoadsBackEqual)
{
	// The length serves as the seed, so each case gets the same texts on every run and a failure
	// can be repeated.
	std::mt19937 Random(static_cast<uint32>(GetParam().Length));
	// Starts at 1, so no text holds a null character. The distribution does not accept a character
	// type, hence uint32 here and the cast below.
	std::uniform_int_distribution<uint32> Unit(1, GetParam().HighestUnit);
	for (int Round = 0; Round < 8; ++Round)
	{
		std::u16string Text(GetParam().Length, u'\0');
		for (TCHAR& Char : Text)
		{
			Char = static_cast<TCHAR>(Unit(Random));
		}
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *PathOf("round.txt")));
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf("round.txt")));
		ASSERT_EQ(std::u16string(Loaded.View()), Text);
	}
}

// Lone surrogates and U+FEFF at the start included; the long ones cross the loader's blocks.
INSTANTIATE_TEST_SUITE_P(Strings, FRoundTripTest,
                         testing::Values(FRoundTripCase{"SevenBitShort", 0x7F, 7},
                                         FRoundTripCase{"SevenBitLong", 0x7F, 300000},
                                         FRoundTripCase{"AnyUnitShort", 0xFFFF, 3},
                                         FRoundTripCase{"AnyUnitLong", 0xFFFF, 300000}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FFilesTest, MissingFileKeepsResult)
{
	WriteBytes(NativePath("present.txt"), BytesOf("earlier"));
	FString Result;
	// Result gets its text from a real load first, so the failing one would have something to
	// overwrite.
	ASSERT_TRUE(FFileHelper::LoadFileToString(Result, *PathOf("present.txt")));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *PathOf("missing.txt")));
	EXPECT_TRUE(Result.Equals(u"earlier"));
}

TEST_F(FFilesTest, EmptyFileEmptiesResult)
{
	WriteBytes(NativePath("empty.txt"), {});
	FString Result(TEXT("previous"));
	// An empty file is a successful load of empty text, unlike a missing file, so the earlier text
	// must go.
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, *PathOf("empty.txt")));
	EXPECT_TRUE(Result.IsEmpty());
}

TEST_F(FFilesTest, FolderIsNeitherLoadedNorSaved)
{
	FString Result(TEXT("previous"));
	const std::vector<std::string> Before = ListFolder(Folder);
	// The same folder is named once with a slash at the end and once without; both forms must be
	// refused.
	for (const FString& Path : {PathOf(""), FString::FromUtf8(Folder)})
	{
		EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *Path));
		EXPECT_FALSE(FFileHelper::SaveStringToFile(u"text", *Path));
	}
	EXPECT_TRUE(Result.Equals(u"previous"));
	EXPECT_EQ(ListFolder(Folder), Before);
}

TEST(FFileHelperTest, EmptyNameNamesTheExecutablesFolder)
{
	const std::string BaseDir = FString(FPlatformProcess::BaseDir()).ToUtf8();
	// An empty name leads to the executable's folder. As that is a folder and not a file, load and
	// save both fail, and the listing shows that the attempt left nothing there.
	const std::vector<std::string> Before = ListFolder(BaseDir);
	FString Result(TEXT("previous"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Result, TEXT("")));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"text", TEXT("")));
	EXPECT_TRUE(Result.Equals(u"previous"));
	EXPECT_EQ(ListFolder(BaseDir), Before);
}

TEST_F(FFilesTest, SaveReplacesLongerFileWhole)
{
	WriteBytes(NativePath("notes.txt"), BytesOf("a much longer previous content"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(u"new", *PathOf("notes.txt")));
	EXPECT_EQ(ReadBytes(NativePath("notes.txt")), BytesOf("new"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(u"", *PathOf("notes.txt")));
	EXPECT_TRUE(ReadBytes(NativePath("notes.txt")).empty());
	// ReadBytes also gives nothing for a missing file, so this listing is what proves that saving
	// empty text keeps an empty file in place.
	EXPECT_EQ(ListFolder(Folder), std::vector<std::string>{"notes.txt"});
}

TEST_F(FFilesTest, SaveCreatesMissingFolders)
{
	ASSERT_TRUE(FFileHelper::SaveStringToFile(u"deep", *PathOf("Saved/New/notes.txt")));
	EXPECT_EQ(ReadBytes(NativePath("Saved/New/notes.txt")), BytesOf("deep"));
}

TEST_F(FFilesTest, NameEndsAtEmbeddedNul)
{
	const FString Base = PathOf("");
	std::u16string Name(Base.View());
	Name += u"kept.txt";
	// The name is passed as a plain pointer, so it ends at this null and the text behind it must
	// not reach the file system.
	Name += u'\0';
	Name += u"dropped.txt";
	ASSERT_TRUE(FFileHelper::SaveStringToFile(u"x", Name.c_str()));
	EXPECT_EQ(ListFolder(Folder), std::vector<std::string>{"kept.txt"});
}

TEST_F(FFilesTest, BackslashSeparatesFolders)
{
	// On Linux a backslash is an ordinary character in a file name. Without conversion this would
	// make one oddly named file in the folder instead of notes.txt inside two subfolders.
	const std::u16string Name = std::u16string(PathOf("").View()) + u"Saved\\Sub\\notes.txt";
	ASSERT_TRUE(FFileHelper::SaveStringToFile(u"x", Name.c_str()));
	EXPECT_EQ(ReadBytes(NativePath("Saved/Sub/notes.txt")), BytesOf("x"));
	FString Result;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, Name.c_str()));
	EXPECT_TRUE(Result.Equals(u"x"));
}

TEST_F(FFilesTest, RelativePathStartsAtExecutablesFolder)
{
	const std::string BaseDir = FString(FPlatformProcess::BaseDir()).ToUtf8();
	// The executable's folder is shared between runs, so the process id keeps tests running at the
	// same time apart.
	const std::string Sub = "files-relative-" + std::to_string(::getpid());
	const std::string Relative = Sub + "/notes.txt";
	const std::filesystem::path WorkingDir = std::filesystem::current_path();
	// The working folder is moved to the fresh, empty one. A path wrongly resolved from there
	// would show up in its listing.
	std::filesystem::current_path(Folder);

	const bool bSaved = FFileHelper::SaveStringToFile(u"here", *FString::FromUtf8(Relative));
	FString Result;
	const bool bLoaded = FFileHelper::LoadFileToString(Result, *FString::FromUtf8(Relative));
	// The parts are joined without a separator, so this relies on BaseDir ending in a slash.
	const FBytes InBaseDir = ReadBytes(BaseDir + Relative);
	const std::vector<std::string> InWorkingDir = ListFolder(Folder);

	// Everything is put back before the checks, so a failed one leaves no trace. The process must
	// also be out of Folder before TearDown deletes it.
	std::filesystem::current_path(WorkingDir);
	std::filesystem::remove_all(BaseDir + Sub);
	EXPECT_TRUE(bSaved);
	EXPECT_TRUE(bLoaded);
	EXPECT_TRUE(Result.Equals(u"here"));
	EXPECT_EQ(InBaseDir, BytesOf("here"));
	EXPECT_TRUE(InWorkingDir.empty());
}
} // namespace
