/*
 * Checks that action mappings load from layered input configuration text, in order, with removals
 * and duplicates judged by meaning. The fixture swaps in its own configuration cache, feeds it a
 * base text and then a project text, and LoadActionMappings reads the result through the globals.
 * Two tables drive this, one for single files and one for base and project pairs. TearDown
 * restores the globals.
 */
#include "GameFramework/InputSettings.h"
#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace
{
// Installs a configuration cache of its own as GConfig, whose input configuration is made of the
// layers applied in turn, as the loader applies the engine's base file and then the project's.
class FInputConfigFixture : public testing::Test
{
protected:
	// Call this at most once per test. A second call would save the fixture's own cache as the
	// previous configuration, and TearDown would then leave GConfig pointing at a destroyed
	// member.
	void Load(const std::string& Text, const std::string& ProjectText = "")
	{
		SavedConfig = GConfig;
		SavedInputIni = GInputIni;
		GConfig = &Cache;
		GInputIni = TEXT("Input");
		// Both layers go into this one file object, so the "+" and "-" lines of the second act on
		// the entries the first left there.
		FConfigFile& Input = Cache.FindOrAdd(GInputIni);
		Input.ProcessInputFileContents(FString::FromUtf8(Text));
		Input.ProcessInputFileContents(FString::FromUtf8(ProjectText));
	}

	void TearDown() override
	{
		GConfig = SavedConfig;
		GInputIni = SavedInputIni;
	}

	FConfigCacheIni Cache;
	FConfigCacheIni* SavedConfig = nullptr;
	FString SavedInputIni;
};

// Modifiers left out are false, so {u"Fire", u"F", false, true} expects Ctrl alone.
struct FExpectedMapping
{
	const char16_t* ActionName;
	const char16_t* Key;
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;
};

void ExpectMappings(const std::vector<FInputActionKeyMapping>& Mappings, const std::vector<FExpectedMapping>& Expected)
{
	// Stops this helper when the counts differ, so the loop cannot index past the end of Expected.
	// The calling test carries on, since a fatal assertion returns only from the function it
	// stands in.
	ASSERT_EQ(Mappings.size(), Expected.size());
	for (SIZE_T Index = 0; Index < Mappings.size(); ++Index)
	{
		FInputActionKeyMapping Want;
		Want.ActionName = FName(Expected[Index].ActionName);
		Want.Key = FKey(Expected[Index].Key);
		Want.bShift = Expected[Index].bShift;
		Want.bCtrl = Expected[Index].bCtrl;
		Want.bAlt = Expected[Index].bAlt;
		Want.bCmd = Expected[Index].bCmd;
		EXPECT_TRUE(Mappings[Index] == Want) << "mapping " << Index;
	}
}

struct FIniCase
{
	const char* Label;
	std::string Text;
	std::vector<FExpectedMapping> Expected;
	// Lines the loader is expected to report on standard error.
	int32 SkippedLines = 0;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FIniCase& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class InputSettingsFile : public FInputConfigFixture, public testing::WithParamInterface<FIniCase>
{
};

TEST_P(InputSettingsFile, LoadsTheActionMappingsInOrder)
{
	Load(GetParam().Text);
	// The capture starts after Load, so it holds only what LoadActionMappings reports and not what
	// reading the text may print.
	testing::internal::CaptureStderr();
	const std::vector<FInputActionKeyMapping> Mappings = FInputSettings::LoadActionMappings();
	const std::string Log = testing::internal::GetCapturedStderr();

	ExpectMappings(Mappings, GetParam().Expected);
	// Each skipped line is reported as one line of output, so counting newlines counts the
	// reports. MalformedLinesAreSkipped has four entries of which only Crouch parses, which gives
	// 3.
	EXPECT_EQ(std::count(Log.begin(), Log.end(), '\n'), GetParam().SkippedLines) << Log;
}

const std::string Section = "[/Script/Engine.InputSettings]\n";

// Order matters in every expected list. CommentsOtherSectionsAndAxes shows that ActionMappings
// under another section, axis mappings and unrelated keys are passed over without a report.
// RemovalLine adds Jump on two keys and removes the SpaceBar one, so only the gamepad entry is
// left.
INSTANTIATE_TEST_SUITE_P(
    Files, InputSettingsFile,
    testing::Values(
        FIniCase{
            "OneMapping", Section + "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n", {{u"Jump", u"SpaceBar"}}},
        FIniCase{"FieldOrderAndModifiers",
                 Section + "+ActionMappings=(Key=SpaceBar,ActionName=\"Jump\")\n"
                           "+ActionMappings=(ActionName=\"Fire\",bShift=False,bCtrl=True,bAlt=False,bCmd=False,Key=F)\n"
                           "+ActionMappings=(ActionName=\"Use\", Key=E, bAlt=True)\n",
                 {{u"Jump", u"SpaceBar"}, {u"Fire", u"F", false, true}, {u"Use", u"E", false, false, true}}},
        FIniCase{"CommentsOtherSectionsAndAxes",
                 "[/Script/Engine.GameModeBase]\nActionMappings=(ActionName=\"Elsewhere\",Key=A)\n" + Section +
                     "; the player's jump\n"
                     "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.000000)\n"
                     "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"
                     "bAltEnterTogglesFullscreen=True\n",
                 {{u"Jump", u"SpaceBar"}}},
        FIniCase{"CrlfAndNoFinalNewline",
                 "[/Script/Engine.InputSettings]\r\n+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\r\n"
                 "+ActionMappings=(ActionName=\"Crouch\",Key=C)",
                 {{u"Jump", u"SpaceBar"}, {u"Crouch", u"C"}}},
        FIniCase{"RemovalLine",
                 Section + "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"
                           "+ActionMappings=(ActionName=\"Jump\",Key=Gamepad_FaceButton_Bottom)\n"
                           "-ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n",
                 {{u"Jump", u"Gamepad_FaceButton_Bottom"}}},
        FIniCase{"MalformedLinesAreSkipped",
                 Section + "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar\n"
                           "+ActionMappings=(ActionName=\"Crouch\",Key=C)\n"
                           "+ActionMappings=(Key=X)\n"
                           "+ActionMappings=garbage\n",
                 {{u"Crouch", u"C"}},
                 3},
        FIniCase{"NoSection", "[/Script/Engine.Other]\nKey=Value\n", {}}),
    [](const testing::TestParamInfo<FIniCase>& Info) { return std::string(Info.param.Label); });

// One base text, one project text applied over it, and the mappings left after both.
struct FLayerCase
{
	const char* Label;
	std::string Base;
	std::string Project;
	std::vector<FExpectedMapping> Expected;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FLayerCase& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

class InputSettingsLayers : public FInputConfigFixture, public testing::WithParamInterface<FLayerCase>
{
};

// Each text reads as the same mapping however its fields are written, so a "-" line removes an
// entry and a "+" line does not add it twice.
TEST_P(InputSettingsLayers, MappingsCompareByWhatTheyMean)
{
	Load(GetParam().Base, GetParam().Project);
	testing::internal::CaptureStderr();
	const std::vector<FInputActionKeyMapping> Mappings = FInputSettings::LoadActionMappings();
	// An unparsable entry left in place would be reported here.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	ExpectMappings(Mappings, GetParam().Expected);
}

// Needs Section defined above it, because namespace-scope objects in one source file are
// initialized in the order they are defined.
const std::string BaseMappings = Section + "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"
                                           "+ActionMappings=(ActionName=\"Fire\",Key=F,bCtrl=True)\n";

// Most rows start from Jump on SpaceBar and Fire on F with Ctrl. A removal must match modifiers
// too: in OtherModifiersAreAnotherMapping, Jump with Shift and Fire without Ctrl match nothing, so
// both entries stay. An entry removed and added again moves to the end, giving Fire then Jump,
// while one added twice keeps its first place. A malformed removal has no meaning to compare, so
// it removes nothing here, but the text garbage is removed by an identical garbage line.
INSTANTIATE_TEST_SUITE_P(
    Files, InputSettingsLayers,
    testing::Values(
        FLayerCase{"FieldOrder",
                   BaseMappings,
                   Section + "-ActionMappings=(Key=SpaceBar,ActionName=\"Jump\")\n",
                   {{u"Fire", u"F", false, true}}},
        FLayerCase{"Spacing",
                   BaseMappings,
                   Section + "-ActionMappings=( ActionName = \"Jump\", Key = SpaceBar )\n"
                             "-ActionMappings=(bCtrl=True, Key=F, ActionName=Fire)\n",
                   {}},
        FLayerCase{
            "ExplicitDefaultModifiers",
            BaseMappings,
            Section +
                "-ActionMappings=(ActionName=\"Jump\",Key=SpaceBar,bShift=False,bCtrl=False,bAlt=False,bCmd=False)\n",
            {{u"Fire", u"F", false, true}}},
        FLayerCase{"DefaultModifiersLeftOut",
                   Section + "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar,bShift=False,bAlt=False)\n",
                   Section + "-ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n",
                   {}},
        FLayerCase{"OtherModifiersAreAnotherMapping",
                   BaseMappings,
                   Section + "-ActionMappings=(ActionName=\"Jump\",Key=SpaceBar,bShift=True)\n"
                             "-ActionMappings=(ActionName=\"Fire\",Key=F)\n",
                   {{u"Jump", u"SpaceBar"}, {u"Fire", u"F", false, true}}},
        FLayerCase{"WithinOneFile",
                   BaseMappings + "-ActionMappings=(Key=SpaceBar, ActionName=\"Jump\", bCmd=False)\n",
                   "",
                   {{u"Fire", u"F", false, true}}},
        FLayerCase{"RemovedThenAddedAgainAtTheEnd",
                   BaseMappings,
                   Section + "-ActionMappings=(Key=SpaceBar,ActionName=\"Jump\")\n"
                             "+ActionMappings=(ActionName=\"Jump\", Key=SpaceBar, bAlt=False)\n",
                   {{u"Fire", u"F", false, true}, {u"Jump", u"SpaceBar"}}},
        FLayerCase{"AddedAgainIsNoDuplicate",
                   BaseMappings,
                   Section + "+ActionMappings=(Key=SpaceBar, ActionName=\"Jump\", bShift=False)\n",
                   {{u"Jump", u"SpaceBar"}, {u"Fire", u"F", false, true}}},
        FLayerCase{"MalformedRemovalRemovesNothing",
                   BaseMappings,
                   Section + "-ActionMappings=(Key=SpaceBar,ActionName=\"Jump\"\n"
                             "-ActionMappings=(Key=SpaceBar)\n",
                   {{u"Jump", u"SpaceBar"}, {u"Fire", u"F", false, true}}},
        FLayerCase{"UnparsableTextsCompareExactly",
                   Section + "+ActionMappings=garbage\n+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n",
                   Section + "-ActionMappings=garbage\n",
                   {{u"Jump", u"SpaceBar"}}}),
    [](const testing::TestParamInfo<FLayerCase>& Info) { return std::string(Info.param.Label); });

// Uses the fixture directly and skips Load, which would install a cache.
TEST_F(FInputConfigFixture, WithoutAConfigurationThereAreNoMappings)
{
	// Load normally saves these two. TearDown writes the saved values back in any case, so without
	// these lines it would leave GConfig null and GInputIni empty for the tests that follow.
	SavedConfig = GConfig;
	SavedInputIni = GInputIni;
	GConfig = nullptr;
	EXPECT_TRUE(FInputSettings::LoadActionMappings().empty());
}
} // namespace
