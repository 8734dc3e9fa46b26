/*
 * Checks how ini files are parsed, merged and queried through GConfig. The fixture writes files
 * into a temporary project, and LoadGame then initializes the configuration system from them, so a
 * test writes its other files and registers its comparers before calling it. Two tables of cases
 * drive the line syntax and the value comparers; the separate tests cover macros, several
 * configurations, missing and unreadable files, SetString and engine base files. The project name
 * and the registered comparers outlive a single load, so the tests that set them clear them again.
 */
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "TempProject.h"

#include "HAL/PlatformProcess.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace
{
const TCHAR* const Section = TEXT("/Script/EngineSettings.GeneralProjectSettings");

// Converts to std::string so that a failed comparison prints readable text.
std::vector<std::string> ToUtf8(const std::vector<FString>& Values)
{
	std::vector<std::string> Result;
	for (const FString& Value : Values)
	{
		Result.push_back(Value.ToUtf8());
	}
	return Result;
}

class ConfigCacheIni : public ::testing::Test
{
protected:
	// Loads the configuration with Text as the project's DefaultGame.ini.
	void LoadGame(std::string_view Text)
	{
		// Written first, because the initialization below is what reads it.
		Project.Write("Config/DefaultGame.ini", Text);
		FString Error;
		ASSERT_TRUE(FConfigCacheIni::InitializeConfigSystem(Error)) << Error.ToUtf8();
	}

	FTempProject Project;
};

// One parser case: Text becomes the project's DefaultGame.ini, and Key is looked up in the section
// named by Section.
struct FIniCase
{
	// Also the suffix of the test's name, so it must be unique within the table and hold only
	// letters, digits and underscores.
	const char* Name;
	// A std::string rather than a character pointer, because the UTF-16 case contains zero bytes
	// that would end a C string early.
	std::string Text;
	const char16_t* Key;
	// Every entry of the key, oldest first; none means a miss.
	std::vector<std::string> Values;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FIniCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class ConfigLines : public ConfigCacheIni, public ::testing::WithParamInterface<FIniCase>
{
};

// Opens the section that Section names and includes the newline, so cases append their lines
// directly. It has to be defined above the case tables, which build their texts from it during
// static initialization, in order of definition.
const std::string Header = "[/Script/EngineSettings.GeneralProjectSettings]\n";

// The text as UTF-16 little-endian with its byte-order mark (ASCII input only).
std::string Utf16(const std::string& Ascii)
{
	std::string Bytes = "\xFF\xFE";
	for (char Char : Ascii)
	{
		// Each ASCII character becomes its own byte followed by a zero high byte: 'A' gives 41 00.
		Bytes += Char;
		Bytes += '\0';
	}
	return Bytes;
}

// A plain key replaces all earlier entries, '+' adds unless the exact text is already there, '.'
// adds regardless, '-' removes every match and '!' clears the key whatever follows it. So +1, +2,
// +1 leaves {1, 2}, while .1, .1 leaves {1, 1}. Spaces around key and value are trimmed, but
// quotes, backslashes and a semicolon after a value stay. An empty value is a hit with one empty
// entry, unlike a missing key, which has none. The last case keeps a key name never seen before
// from matching a key spelled "None".
const FIniCase IniCases[] = {
    {"NoSection", "[/Script/Other]\nProjectVersion=1.4.2\n", u"ProjectVersion", {}},
    {"NoKey", Header + "ProjectName=VarnikGame\n", u"ProjectVersion", {}},
    {"EmptyFile", "", u"ProjectVersion", {}},
    {"EmptyValue", Header + "ProjectVersion=\n", u"ProjectVersion", {""}},
    {"PlainValue", Header + "ProjectVersion=1.4.2\n", u"ProjectVersion", {"1.4.2"}},
    {"SpacesAroundEqualsTrimmed", Header + "ProjectVersion \t=  1.4 beta  2 \t\n", u"ProjectVersion", {"1.4 beta  2"}},
    {"QuotesKept", Header + "ProjectVersion=\" 1.4 \"\n", u"ProjectVersion", {"\" 1.4 \""}},
    {"BackslashesKept", Header + "ProjectVersion=a\\nb\n", u"ProjectVersion", {"a\\nb"}},
    {"SemicolonAfterValueKept", Header + "ProjectVersion=1.4 ; beta\n", u"ProjectVersion", {"1.4 ; beta"}},
    {"EqualsInValueKept", Header + "ProjectVersion=a=b\n", u"ProjectVersion", {"a=b"}},
    {"KeyInAnotherSection",
     "[/Script/Other]\nProjectVersion=9\n" + Header + "ProjectName=VarnikGame\n",
     u"ProjectVersion",
     {}},
    {"SectionResumedLater",
     Header + "A=1\n[/Script/Other]\nB=2\n" + Header + "ProjectVersion=3\n",
     u"ProjectVersion",
     {"3"}},
    {"KeyBeforeAnySectionIgnored", "ProjectVersion=1\n" + Header, u"ProjectVersion", {}},
    {"LineWithoutEqualsIgnored", Header + "ProjectVersion\n", u"ProjectVersion", {}},
    {"EmptyKeyIgnored", Header + "=1\n", u"", {}},
    {"KeyIgnoresCase", Header + "projectversion=1\n", u"ProjectVersion", {"1"}},
    {"SectionIgnoresCase",
     "[/script/enginesettings.generalprojectsettings]\nProjectVersion=1\n",
     u"ProjectVersion",
     {"1"}},
    {"SpacesInsideHeaderTrimmed",
     "[ /Script/EngineSettings.GeneralProjectSettings ]\nProjectVersion=1\n",
     u"ProjectVersion",
     {"1"}},
    {"PlainKeyTwiceKeepsLast", Header + "ProjectVersion=1\nProjectVersion=2\n", u"ProjectVersion", {"2"}},
    {"PlainKeyReplacesAddedEntries",
     Header + "+ProjectVersion=1\n+ProjectVersion=2\nProjectVersion=3\n",
     u"ProjectVersion",
     {"3"}},
    {"DotAddsDuplicate", Header + ".ProjectVersion=1\n.ProjectVersion=1\n", u"ProjectVersion", {"1", "1"}},
    {"DotTwiceGivesLast", Header + ".ProjectVersion=1\n.ProjectVersion=2\n", u"ProjectVersion", {"1", "2"}},
    {"PlusSkipsIdentical",
     Header + "+ProjectVersion=1\n+ProjectVersion=2\n+ProjectVersion=1\n",
     u"ProjectVersion",
     {"1", "2"}},
    {"PlusComparesCase", Header + "+ProjectVersion=a\n+ProjectVersion=A\n", u"ProjectVersion", {"a", "A"}},
    {"MinusRemovesMatching",
     Header + "+ProjectVersion=1\n+ProjectVersion=2\n-ProjectVersion=1\n",
     u"ProjectVersion",
     {"2"}},
    {"MinusRemovesEveryDuplicate",
     Header + ".ProjectVersion=1\n.ProjectVersion=1\n-ProjectVersion=1\n",
     u"ProjectVersion",
     {}},
    {"MinusWithoutMatchKeepsAll", Header + "+ProjectVersion=1\n-ProjectVersion=3\n", u"ProjectVersion", {"1"}},
    {"BangClearsKey", Header + "+ProjectVersion=1\n+ProjectVersion=2\n!ProjectVersion\n", u"ProjectVersion", {}},
    {"BangWithValueClearsKey", Header + "ProjectVersion=1\n!ProjectVersion=ClearArray\n", u"ProjectVersion", {}},
    {"AddAfterBang", Header + "ProjectVersion=1\n!ProjectVersion\n+ProjectVersion=2\n", u"ProjectVersion", {"2"}},
    {"CommentLines",
     Header + "; ProjectVersion=1\n# ProjectVersion=2\n  ; ProjectVersion=3\nProjectVersion=4\n",
     u"ProjectVersion",
     {"4"}},
    {"BlankLines", "\n\n" + Header + "\n \t\nProjectVersion=1\n\n", u"ProjectVersion", {"1"}},
    {"WindowsLineEnds",
     "[/Script/EngineSettings.GeneralProjectSettings]\r\nProjectVersion=1.4.2\r\nProjectName=X\r\n",
     u"ProjectVersion",
     {"1.4.2"}},
    {"LoneCarriageReturns",
     "[/Script/EngineSettings.GeneralProjectSettings]\rProjectVersion=1\r",
     u"ProjectVersion",
     {"1"}},
    {"ByteOrderMark", "\xEF\xBB\xBF" + Header + "ProjectVersion=1\n", u"ProjectVersion", {"1"}},
    {"Utf16WithByteOrderMark", Utf16(Header + "ProjectVersion=1.4.2\r\n"), u"ProjectVersion", {"1.4.2"}},
    {"NoFinalNewline", Header + "ProjectVersion=1.4.2", u"ProjectVersion", {"1.4.2"}},
    {"Utf8Value", Header + "ProjectVersion=\xC3\xA9t\xC3\xA9\n", u"ProjectVersion", {"\xC3\xA9t\xC3\xA9"}},
    {"UnknownTextDoesNotMatchNone", Header + "None=1\n", u"NeverSeenKeyName", {}},
};

TEST_P(ConfigLines, GetStringAndGetArray)
{
	const FIniCase& Case = GetParam();
	LoadGame(Case.Text);

	// Starts with a stale entry to show that GetArray replaces the output instead of appending,
	// and empties it on a miss.
	std::vector<FString> Values{FString(TEXT("stale"))};
	EXPECT_EQ(GConfig->GetArray(Section, Case.Key, Values, GGameIni), static_cast<int32>(Case.Values.size()));
	EXPECT_EQ(ToUtf8(Values), Case.Values);

	// Unlike GetArray, GetString leaves its output alone on a miss. On a hit it gives the newest
	// entry: "2" for the values {"1", "2"}.
	FString Value(TEXT("untouched"));
	const bool bFound = GConfig->GetString(Section, Case.Key, Value, GGameIni);
	EXPECT_EQ(bFound, !Case.Values.empty());
	EXPECT_EQ(Value.ToUtf8(), Case.Values.empty() ? "untouched" : Case.Values.back());
}

INSTANTIATE_TEST_SUITE_P(Ini, ConfigLines, ::testing::ValuesIn(IniCases),
                         [](const ::testing::TestParamInfo<FIniCase>& Info) { return Info.param.Name; });
} // namespace

TEST_F(ConfigCacheIni, ActionMappingsKeepTheirTextInOrder)
{
	// The two mappings differ only in their Key part, so '+' keeps both. Parentheses, quotes,
	// commas and the further equals signs stay in the value, because only the first equals sign
	// splits the line.
	LoadGame("[/Script/Engine.InputSettings]\n"
	         "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"
	         "+ActionMappings=(ActionName=\"Jump\",Key=Gamepad_FaceButton_Bottom)\n");
	std::vector<FString> Values;
	GConfig->GetArray(TEXT("/Script/Engine.InputSettings"), TEXT("ActionMappings"), Values, GGameIni);
	EXPECT_EQ(ToUtf8(Values), (std::vector<std::string>{"(ActionName=\"Jump\",Key=SpaceBar)",
	                                                    "(ActionName=\"Jump\",Key=Gamepad_FaceButton_Bottom)"}));
}

TEST_F(ConfigCacheIni, MacrosExpandInValues)
{
	FApp::SetProjectName(TEXT("TestProject"));
	// %OTHER% is no known macro and the last %GAME lacks its closing percent sign, so both stay as
	// written. The adjacent pair shows that expansion carries on right after a replaced macro.
	LoadGame(Header + "Name=%GAME%\nDir=%GAMEDIR%Saved/\nUser=%GAMEUSERDIR%\nSettings=%APPSETTINGSDIR%x\n"
	                  "Unknown=%OTHER% %GAME\nAdjacent=%GAME%%GAME%\n");
	const FString ProjectDir = FPaths::ProjectDir();
	// The folders are asked from the same path functions the macros stand for, so the test does
	// not depend on where the temporary project lies.
	const std::vector<std::pair<const TCHAR*, FString>> Expected = {
	    {TEXT("Name"), TEXT("TestProject")},
	    {TEXT("Dir"), ProjectDir + TEXT("Saved/")},
	    {TEXT("User"), FPaths::ProjectUserDir()},
	    {TEXT("Settings"), FString(FPlatformProcess::ApplicationSettingsDir()) + TEXT("x")},
	    {TEXT("Unknown"), TEXT("%OTHER% %GAME")},
	    {TEXT("Adjacent"), TEXT("TestProjectTestProject")},
	};
	for (const auto& [Key, Value] : Expected)
	{
		FString Stored;
		EXPECT_TRUE(GConfig->GetString(Section, Key, Stored, GGameIni));
		EXPECT_EQ(Stored.ToUtf8(), Value.ToUtf8()) << FString(Key).ToUtf8();
	}
	// The Dir line puts "Saved/" straight after %GAMEDIR%, which gives a proper path only when the
	// project folder ends in a slash.
	EXPECT_TRUE(ProjectDir.EndsWith(TEXT("/")));
	// The name is global state; clearing it keeps "TestProject" out of later tests.
	FApp::SetProjectName(TEXT(""));
}

TEST_F(ConfigCacheIni, EachConfigurationKeepsItsOwnKeys)
{
	// LoadGame initializes the engine and input configurations along with the game's, so their
	// files have to exist before it runs.
	Project.Write("Config/DefaultEngine.ini", Header + "ProjectVersion=engine\n");
	Project.Write("Config/DefaultInput.ini", Header + "ProjectVersion=input\n");
	LoadGame(Header + "ProjectName=VarnikGame\n");

	FString Value;
	// The game file has the section but not the key, so this miss shows that a lookup does not
	// fall through to the other configurations.
	EXPECT_FALSE(GConfig->GetString(Section, TEXT("ProjectVersion"), Value, GGameIni));
	EXPECT_TRUE(GConfig->GetString(Section, TEXT("ProjectVersion"), Value, GEngineIni));
	EXPECT_EQ(Value.ToUtf8(), "engine");
	EXPECT_TRUE(GConfig->GetString(Section, TEXT("ProjectVersion"), Value, GInputIni));
	EXPECT_EQ(Value.ToUtf8(), "input");
	// A configuration name that was never loaded is an ordinary miss.
	EXPECT_FALSE(GConfig->GetString(Section, TEXT("ProjectVersion"), Value, FString(TEXT("NoSuchFile"))));
}

TEST_F(ConfigCacheIni, MissingFilesLoadAsEmptyConfigurations)
{
	FString Error;
	// Called directly rather than through LoadGame, which would write a DefaultGame.ini.
	ASSERT_TRUE(FConfigCacheIni::InitializeConfigSystem(Error));
	// A missing file still gives a configuration, only one without sections; the assertion also
	// guards the dereference below.
	ASSERT_NE(GConfig->Find(GGameIni), nullptr);
	EXPECT_EQ(GConfig->Find(GGameIni)->NumSections(), 0);
	FString Value(TEXT("untouched"));
	EXPECT_FALSE(GConfig->GetString(Section, TEXT("ProjectVersion"), Value, GGameIni));
	EXPECT_EQ(Value.ToUtf8(), "untouched");
}

TEST_F(ConfigCacheIni, UnreadableFileFailsTheLoad)
{
	// A folder under the file's name exists but cannot be read as a file. That separates an
	// unreadable file, which fails the load, from a missing one, which loads as empty.
	std::filesystem::create_directories(Project.Root / "Config" / "DefaultInput.ini");
	FString Error;
	EXPECT_FALSE(FConfigCacheIni::InitializeConfigSystem(Error));
	EXPECT_NE(Error.ToUtf8().find("DefaultInput.ini"), std::string::npos) << Error.ToUtf8();
}

TEST_F(ConfigCacheIni, ChangedValueShowsInTheNextCall)
{
	LoadGame(Header + "ProjectVersion=1.4.2\n");
	FString First;
	FString Second;
	ASSERT_TRUE(GConfig->GetString(Section, TEXT("ProjectVersion"), First, GGameIni));
	ASSERT_TRUE(GConfig->GetString(Section, TEXT("ProjectVersion"), Second, GGameIni));
	EXPECT_EQ(First.ToUtf8(), Second.ToUtf8());

	// SetString stores the text as given: the surrounding spaces, which parsing a line would trim,
	// must survive.
	GConfig->SetString(Section, TEXT("ProjectVersion"), TEXT(" 2.0 "), GGameIni);
	ASSERT_TRUE(GConfig->GetString(Section, TEXT("ProjectVersion"), Second, GGameIni));
	EXPECT_EQ(Second.ToUtf8(), " 2.0 ");
	// A value already handed out keeps its old text after the key changes.
	EXPECT_EQ(First.ToUtf8(), "1.4.2");
}

TEST_F(ConfigCacheIni, SetStringMakesFileAndSection)
{
	LoadGame("");
	// Neither the configuration nor the section exists yet, so this call has to create both. The
	// brackets are part of the section's name here, not header syntax.
	GConfig->SetString(TEXT("[New]"), TEXT("Key"), TEXT("Value"), FString(TEXT("Scratch")));
	// An empty key is dropped, just as the parser drops a line such as "=1"; the count of 1 below
	// confirms it.
	GConfig->SetString(TEXT("[New]"), TEXT(""), TEXT("Ignored"), FString(TEXT("Scratch")));
	FString Value;
	EXPECT_TRUE(GConfig->GetString(TEXT("[New]"), TEXT("Key"), Value, FString(TEXT("Scratch"))));
	EXPECT_EQ(Value.ToUtf8(), "Value");
	EXPECT_EQ(GConfig->Find(FString(TEXT("Scratch")))->FindSection(u"[New]")->Num(), 1);
}

TEST_F(ConfigCacheIni, ProjectFileGoesOverTheEngineBaseFile)
{
	// The engine is found through the foreign folder only when that has a Binaries folder.
	Project.Write("Engine/Binaries/.keep", "");
	// The base file is applied before the project's. Its List entry therefore comes first, its
	// version 0.0.1 gives way to 1.4.2, and its ProjectName stays because the project file does
	// not set one.
	Project.Write("Engine/Config/BaseGame.ini", Header + "+List=base\nProjectVersion=0.0.1\nProjectName=Base\n");
	// Has to come before LoadGame, which looks for the base files in the engine folder known at
	// that time.
	FPaths::SetForeignEngineDir(FString::FromUtf8((Project.Root / "Engine").string()));
	LoadGame(Header + "+List=project\nProjectVersion=1.4.2\n");

	FString Value;
	ASSERT_TRUE(GConfig->GetString(Section, TEXT("ProjectVersion"), Value, GGameIni));
	EXPECT_EQ(Value.ToUtf8(), "1.4.2");
	ASSERT_TRUE(GConfig->GetString(Section, TEXT("ProjectName"), Value, GGameIni));
	EXPECT_EQ(Value.ToUtf8(), "Base");
	std::vector<FString> List;
	GConfig->GetArray(Section, TEXT("List"), List, GGameIni);
	EXPECT_EQ(ToUtf8(List), (std::vector<std::string>{"base", "project"}));
}

namespace
{
// A stand-in for a key whose values are structured: "Tags" values are one entry whatever their
// letter case.
bool AreSameTag(FStringView A, FStringView B)
{
	return EqualsIgnoreCase(A, B);
}

// Like FIniCase, but with a section of its own, so that a case can show a comparer leaving other
// sections alone.
struct FComparerCase
{
	const char* Name;
	std::string Text;
	const char16_t* Section;
	const char16_t* Key;
	std::vector<std::string> Values;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FComparerCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class ConfigValueComparers : public ConfigCacheIni, public ::testing::WithParamInterface<FComparerCase>
{
protected:
	// Runs before the test body, so the comparer is in place when LoadGame applies the '+' and '-'
	// lines it affects.
	void SetUp() override { FConfigCacheIni::RegisterValueComparer(Section, TEXT("Tags"), &AreSameTag); }
	// A null comparer ends the registration, which would otherwise outlast the fixture and change
	// how later tests match "Tags".
	void TearDown() override { FConfigCacheIni::RegisterValueComparer(Section, TEXT("Tags"), nullptr); }
};

// In MinusThenPlusAddsAtTheEnd the list is Red, Blue; "-Tags=red" removes Red because letter case
// is ignored, and "+Tags=RED" then finds no match and goes last, giving Blue, RED. When '+' does
// find a match, the spelling already stored stays, as in Red, Blue for the first case. The last
// two cases use a key or section without a comparer, so Red and red are separate entries and
// "-RED" removes neither.
const FComparerCase ComparerCases[] = {
    {"PlusSkipsEqualByComparer", Header + "+Tags=Red\n+Tags=Blue\n+Tags=RED\n", Section, u"Tags", {"Red", "Blue"}},
    {"MinusRemovesEqualByComparer",
     Header + "+Tags=Red\n.Tags=red\n+Tags=Blue\n-Tags=rED\n",
     Section,
     u"Tags",
     {"Blue"}},
    {"MinusThenPlusAddsAtTheEnd",
     Header + "+Tags=Red\n+Tags=Blue\n-Tags=red\n+Tags=RED\n",
     Section,
     u"Tags",
     {"Blue", "RED"}},
    {"SectionAndKeyIgnoreCase",
     "[/script/enginesettings.generalprojectsettings]\n+tags=Red\n+Tags=Blue\n-TAGS=red\n",
     Section,
     u"Tags",
     {"Blue"}},
    {"OtherKeyKeepsExactText", Header + "+Other=Red\n+Other=red\n-Other=RED\n", Section, u"Other", {"Red", "red"}},
    {"OtherSectionKeepsExactText",
     "[/Script/Other]\n+Tags=Red\n+Tags=red\n-Tags=RED\n",
     u"/Script/Other",
     u"Tags",
     {"Red", "red"}},
};

TEST_P(ConfigValueComparers, GetArray)
{
	LoadGame(GetParam().Text);
	std::vector<FString> Values;
	GConfig->GetArray(GetParam().Section, GetParam().Key, Values, GGameIni);
	EXPECT_EQ(ToUtf8(Values), GetParam().Values);
}

INSTANTIATE_TEST_SUITE_P(Ini, ConfigValueComparers, ::testing::ValuesIn(ComparerCases),
                         [](const ::testing::TestParamInfo<FComparerCase>& Info) { return Info.param.Name; });
} // namespace

TEST_F(ConfigCacheIni, NullComparerBringsBackExactText)
{
	FConfigCacheIni::RegisterValueComparer(Section, TEXT("Tags"), &AreSameTag);
	FConfigCacheIni::RegisterValueComparer(Section, TEXT("Tags"), nullptr);
	EXPECT_EQ(FConfigCacheIni::FindValueComparer(Section, TEXT("Tags")), nullptr);
	// By exact text Red and red both stay and "-RED" matches neither. Were the comparer still
	// active, red would be skipped and Red removed, leaving an empty list.
	LoadGame(Header + "+Tags=Red\n+Tags=red\n-Tags=RED\n");
	std::vector<FString> Values;
	GConfig->GetArray(Section, TEXT("Tags"), Values, GGameIni);
	EXPECT_EQ(ToUtf8(Values), (std::vector<std::string>{"Red", "red"}));
}
