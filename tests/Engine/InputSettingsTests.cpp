#include "GameFramework/InputSettings.h"
#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Installs a configuration cache of its own as GConfig, with Text as the input configuration.
class FInputConfigFixture : public testing::Test
{
protected:
	void Load(const std::string& Text)
	{
		SavedConfig = GConfig;
		SavedInputIni = GInputIni;
		GConfig = &Cache;
		GInputIni = TEXT("Input");
		Cache.FindOrAdd(GInputIni).ProcessInputFileContents(FString::FromUtf8(Text));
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

struct FExpectedMapping
{
	const char16_t* ActionName;
	const char16_t* Key;
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;
};

struct FIniCase
{
	const char* Label;
	std::string Text;
	std::vector<FExpectedMapping> Expected;
	// Lines the loader is expected to report on standard error.
	int32 SkippedLines = 0;
};

class InputSettingsFile : public FInputConfigFixture, public testing::WithParamInterface<FIniCase>
{
};

TEST_P(InputSettingsFile, LoadsTheActionMappingsInOrder)
{
	Load(GetParam().Text);
	testing::internal::CaptureStderr();
	const std::vector<FInputActionKeyMapping> Mappings = FInputSettings::LoadActionMappings();
	const std::string Log = testing::internal::GetCapturedStderr();

	ASSERT_EQ(Mappings.size(), GetParam().Expected.size()) << Log;
	for (SIZE_T Index = 0; Index < Mappings.size(); ++Index)
	{
		const FExpectedMapping& Expected = GetParam().Expected[Index];
		FInputActionKeyMapping Want;
		Want.ActionName = FName(Expected.ActionName);
		Want.Key = FKey(Expected.Key);
		Want.bShift = Expected.bShift;
		Want.bCtrl = Expected.bCtrl;
		Want.bAlt = Expected.bAlt;
		Want.bCmd = Expected.bCmd;
		EXPECT_TRUE(Mappings[Index] == Want) << "mapping " << Index;
	}
	EXPECT_EQ(std::count(Log.begin(), Log.end(), '\n'), GetParam().SkippedLines) << Log;
}

const std::string Section = "[/Script/Engine.InputSettings]\n";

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

TEST_F(FInputConfigFixture, WithoutAConfigurationThereAreNoMappings)
{
	SavedConfig = GConfig;
	SavedInputIni = GInputIni;
	GConfig = nullptr;
	EXPECT_TRUE(FInputSettings::LoadActionMappings().empty());
}
} // namespace
