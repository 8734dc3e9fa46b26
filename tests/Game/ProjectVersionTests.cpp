/*
 * Checks that GetAppVersion returns the ProjectVersion text of the game configuration unchanged,
 * or an empty string when there is none. The parameterised cases write ini files into the
 * temporary project, reload the configuration and only then make the call, since the files reach
 * GConfig through a reload. The last test edits GConfig between calls to show that no earlier
 * result is kept.
 */
#include "GameTestEnvironment.h"
#include "Misc/ConfigCacheIni.h"
#include "ProjectSettings.h"
#include "ReflectedCall.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
const char* const Section = "[/Script/EngineSettings.GeneralProjectSettings]\n";

// GetAppVersion is private to the class: the content, and so the test, calls it by name. The
// result slot holds other text first, which the call must replace, empty result or not.
std::string GetAppVersionByName()
{
	const FReflectedCall Call(UProjectSettings::StaticClass()->GetDefaultObject(), TEXT("GetAppVersion"));
	EXPECT_TRUE(Call.IsValid());
	// An ASSERT cannot be used in a function that returns a value, so the failure is recorded
	// above and the function left by hand. The text returned here matches no expected version.
	if (!Call.IsValid())
	{
		return "<no function>";
	}
	Call.Str(TEXT("ReturnValue")) = TEXT("left over from before");
	Call.Process();
	return Call.Str(TEXT("ReturnValue")).ToUtf8();
}

class FProjectVersionTest : public testing::Test
{
protected:
	void SetUp() override { StartObjectSystemOnce(); }

	FTemporaryProject Project;
};

struct FVersionCase
{
	const char* Name;
	// The project's Config/DefaultGame.ini and Config/DefaultEngine.ini; nullptr writes no file.
	const char* GameIni;
	const char* EngineIni;
	const char* Version;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FVersionCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class FProjectVersionFromConfig : public FProjectVersionTest, public testing::WithParamInterface<FVersionCase>
{
};

TEST_P(FProjectVersionFromConfig, IsTheStoredTextOrEmpty)
{
	const FVersionCase& Case = GetParam();
	if (Case.GameIni)
	{
		Project.WriteFile("Config/DefaultGame.ini", Case.GameIni);
	}
	if (Case.EngineIni)
	{
		Project.WriteFile("Config/DefaultEngine.ini", Case.EngineIni);
	}
	// The fixture already loaded the configuration when it was built, before these files existed,
	// so it has to be read again.
	Project.ReloadConfig();
	EXPECT_EQ(GetAppVersionByName(), Case.Version);
}

std::string InSection(const char* Lines)
{
	return std::string(Section) + Lines;
}

// VersionCases keeps pointers into these strings. They must be defined before it in this file, and
// must not be changed afterwards.
const std::string PlainVersion = InSection("ProjectVersion=1.4.2\n");
const std::string InnerSpaces = InSection("ProjectVersion=1.4.2 beta 3\n");
const std::string QuotedWithComment = InSection("ProjectVersion=\"2.0\" ; release\n");
// The last two bytes are the Greek letter beta in UTF-8. The result is converted back to UTF-8
// before it is compared, so the same bytes are expected.
const std::string NotAscii = InSection("ProjectVersion=1.0-\xce\xb2\n");
const std::string NoKey = InSection("ProjectName=VarnikGame\n");
const std::string EmptyValue = InSection("ProjectVersion=\n");
// The leading dot adds a value beside those already there, so the key holds both 1.0 and 2.0, and
// the later one is expected.
const std::string KeyAddedTwice = InSection(".ProjectVersion=1.0\n.ProjectVersion=2.0\n");
const std::string KeySetTwice = InSection("ProjectVersion=1.0\nProjectVersion=2.0\n");
// The section is opened a second time after [Other], and the plus sign adds 3.0 to the 1.0 read
// earlier; the result is 3.0.
const std::string SectionContinued =
    InSection("ProjectVersion=1.0\n[Other]\nX=1\n") + InSection("+ProjectVersion=3.0\n");

// With NoKey as game file and PlainVersion as engine file the answer is empty, so the engine
// configuration is no fallback.
const FVersionCase VersionCases[] = {
    {"PlainVersion", PlainVersion.c_str(), nullptr, "1.4.2"},
    {"InnerSpacesKept", InnerSpaces.c_str(), nullptr, "1.4.2 beta 3"},
    {"QuotesAndSemicolonsKept", QuotedWithComment.c_str(), nullptr, "\"2.0\" ; release"},
    {"NotAsciiKept", NotAscii.c_str(), nullptr, "1.0-\xce\xb2"},
    {"SectionAndKeyIgnoreLetterCase", "[/script/enginesettings.generalprojectsettings]\nprojectversion=5\n", nullptr,
     "5"},
    {"NoGameConfiguration", nullptr, nullptr, ""},
    {"NoSection", "[/Script/Engine.Engine]\nProjectVersion=9.9\n", nullptr, ""},
    {"NoKey", NoKey.c_str(), nullptr, ""},
    {"EmptyValue", EmptyValue.c_str(), nullptr, ""},
    {"KeyInAnotherSection", "[/Script/EngineSettings.OtherSettings]\nProjectVersion=9.9\n", nullptr, ""},
    {"KeyOnlyInTheEngineConfiguration", NoKey.c_str(), PlainVersion.c_str(), ""},
    {"GameConfigurationWinsOverEngine", InnerSpaces.c_str(), PlainVersion.c_str(), "1.4.2 beta 3"},
    {"KeyAddedTwiceGivesTheLast", KeyAddedTwice.c_str(), nullptr, "2.0"},
    {"KeySetTwiceGivesTheLast", KeySetTwice.c_str(), nullptr, "2.0"},
    {"SectionContinuedGivesTheLast", SectionContinued.c_str(), nullptr, "3.0"},
};

INSTANTIATE_TEST_SUITE_P(GameConfigurations, FProjectVersionFromConfig, testing::ValuesIn(VersionCases),
                         [](const testing::TestParamInfo<FVersionCase>& Info) { return Info.param.Name; });

TEST_F(FProjectVersionTest, FollowsTheCacheFromCallToCall)
{
	Project.WriteFile("Config/DefaultGame.ini", PlainVersion);
	Project.ReloadConfig();
	EXPECT_EQ(GetAppVersionByName(), "1.4.2");
	EXPECT_EQ(GetAppVersionByName(), "1.4.2");

	// Changes the value in memory with no reload, so the next call can return it only by reading
	// GConfig again.
	GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"),
	                   TEXT("1.5.0 rc 1"), GGameIni);
	EXPECT_EQ(GetAppVersionByName(), "1.5.0 rc 1");

	// The ini file still says 1.4.2, yet the emptied value must win.
	GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), TEXT(""),
	                   GGameIni);
	EXPECT_EQ(GetAppVersionByName(), "");
}

} // namespace
