/*
 * Checks that AKorvelGameModeBase loads text files just as UFileLoading does and keeps the
 * defaults of a plain AGameModeBase. The library call runs first and supplies the expected result
 * and text. The default object, two spawned instances and an instance of a Blueprint subclass must
 * then match it, each called directly and again through FReflectedCall. Both suites use one
 * fixture, which gives every test its own world and temporary project folder.
 */
#include "Engine/BlueprintClass.h"
#include "Engine/World.h"
#include "FileLoading.h"
#include "GameFramework/GameModeBase.h"
#include "GameTestEnvironment.h"
#include "KorvelGameModeBase.h"
#include "ReflectedCall.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Gives the text as UTF-16 units, so that EXPECT_EQ compares it exactly, letter case included.
std::u16string Units(const FString& Text)
{
	return std::u16string(Text.View());
}

// The content's Blueprint game mode, made once: its name can be taken only once per program.
UClass* BlueprintGameModeClass()
{
	// Filled on the first call, which comes from a test body and so after SetUp has started the
	// object system. A namespace-scope variable would be initialised too early for that.
	static UClass* const Class = FBlueprintClass::Create(
	    AKorvelGameModeBase::StaticClass(), TEXT("/Game/Modes/BP_KorvelGameMode"), TEXT("BP_KorvelGameMode_C"), {});
	return Class;
}

class FGameModeTest : public testing::Test
{
protected:
	void SetUp() override
	{
		StartObjectSystemOnce();
		World = NewObject<UWorld>(GetTransientPackage());
	}
	void TearDown() override { DestroyObject(World); }

	// As a member it is built before SetUp runs and removed after TearDown has destroyed the
	// world.
	FTemporaryProject Project;
	UWorld* World = nullptr;
};

struct FLoadCase
{
	const char* Label;
	const char* FileName;
	// The bytes of the file that FileName names, when the case has one.
	std::optional<std::string> Bytes;
	// Text the output string holds before the call, so that a load which leaves it alone can be
	// told from one which empties it.
	const char* Prior;
	bool bLoaded;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FLoadCase& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

// The Utf16File bytes contain zeros, so their length is given: 2 for the byte order mark plus 2
// for each of the two units makes 6. Without it the string would end at the first zero.
const FLoadCase LoadCases[] = {
    {"EmptyFileName", "", std::nullopt, "before", false},
    {"MissingFile", "missing.txt", std::nullopt, "before", false},
    {"PathSeparators", "Saved/Sub/notes.txt", "deep", "before", true},
    {"BackslashSeparators", "Saved\\Sub\\notes.txt", "deep", "before", true},
    {"ExistingFile", "notes.txt", "Hello", "before", true},
    {"Utf16File", "wide.txt",
     std::string("\xFF\xFE"
                 "A\0\xE9\0",
                 6),
     "", true},
    {"EmptyFile", "empty.txt", "", "before", true},
};

class GameModeFileLoadString : public FGameModeTest, public testing::WithParamInterface<FLoadCase>
{
};

TEST_P(GameModeFileLoadString, EndsAsTheLibraryLoadDoesOnEveryGameMode)
{
	const FLoadCase& Case = GetParam();
	const FString FileName = FString::FromUtf8(Case.FileName);
	const FString Prior = FString::FromUtf8(Case.Prior);
	if (Case.Bytes)
	{
		std::string OnDisk = Case.FileName;
		// The load is given the backslashes, but the file is created with forward slashes, because
		// on this platform a backslash would become part of one file name.
		std::replace(OnDisk.begin(), OnDisk.end(), '\\', '/');
		Project.WriteFile(OnDisk, *Case.Bytes);
	}
	FString Expected = Prior;
	const bool bExpected = UFileLoading::LoadStringFromFile(FileName, Expected);
	// Pins the library's own result, so the comparisons below cannot pass merely because both
	// sides are wrong in the same way.
	ASSERT_EQ(bExpected, Case.bLoaded);

	UClass* Blueprint = BlueprintGameModeClass();
	ASSERT_NE(Blueprint, nullptr);
	const std::vector<std::pair<const char*, AKorvelGameModeBase*>> GameModes = {
	    {"default object", AKorvelGameModeBase::StaticClass()->GetDefaultObject<AKorvelGameModeBase>()},
	    {"first instance", World->SpawnActor<AKorvelGameModeBase>()},
	    {"second instance", World->SpawnActor<AKorvelGameModeBase>()},
	    {"Blueprint instance", World->SpawnActor<AKorvelGameModeBase>(Blueprint)},
	};
	for (const auto& [Label, GameMode] : GameModes)
	{
		SCOPED_TRACE(Label);
		ASSERT_NE(GameMode, nullptr);
		// Starts again from Prior on each round, so no text is carried over from the previous game
		// mode.
		FString Contents = Prior;
		EXPECT_EQ(GameMode->FileLoadString(FileName, Contents), bExpected);
		EXPECT_EQ(Units(Contents), Units(Expected));

		const FReflectedCall Call(GameMode, TEXT("FileLoadString"));
		ASSERT_TRUE(Call.IsValid());
		Call.Str(TEXT("FileName")) = FileName;
		Call.Str(TEXT("FileContents")) = Prior;
		// Holds the opposite of the expected result, so a call that never writes its return value
		// fails the check.
		Call.ReturnValue() = !bExpected;
		Call.Process();
		EXPECT_EQ(Call.ReturnValue(), bExpected);
		EXPECT_EQ(Units(Call.Str(TEXT("FileContents"))), Units(Expected));
		EXPECT_EQ(Units(Call.Str(TEXT("FileName"))), Units(FileName)) << "the caller's FileName is left as it was";
	}
}

INSTANTIATE_TEST_SUITE_P(Files, GameModeFileLoadString, testing::ValuesIn(LoadCases),
                         [](const testing::TestParamInfo<FLoadCase>& Info) { return Info.param.Label; });

using GameModeDefaults = FGameModeTest;

TEST_F(GameModeDefaults, AreThoseOfThePlainGameMode)
{
	// The reference is a spawned plain game mode and not a list of fixed values, so a changed
	// engine default moves both sides together.
	const AGameModeBase* Plain = World->SpawnActor<AGameModeBase>();
	const std::vector<std::pair<const char*, const AGameModeBase*>> GameModes = {
	    {"instance", World->SpawnActor<AKorvelGameModeBase>()},
	    {"default object", AKorvelGameModeBase::StaticClass()->GetDefaultObject<AKorvelGameModeBase>()},
	    {"Blueprint instance", World->SpawnActor<AKorvelGameModeBase>(BlueprintGameModeClass())},
	};
	ASSERT_NE(Plain, nullptr);
	for (const auto& [Label, GameMode] : GameModes)
	{
		SCOPED_TRACE(Label);
		ASSERT_NE(GameMode, nullptr);
		EXPECT_EQ(GameMode->DefaultPawnClass.Get(), Plain->DefaultPawnClass.Get());
		EXPECT_EQ(GameMode->PlayerControllerClass.Get(), Plain->PlayerControllerClass.Get());
		EXPECT_EQ(GameMode->PrimaryActorTick.bCanEverTick, Plain->PrimaryActorTick.bCanEverTick);
		EXPECT_EQ(GameMode->PrimaryActorTick.bStartWithTickEnabled, Plain->PrimaryActorTick.bStartWithTickEnabled);
		EXPECT_EQ(GameMode->GetActorLocation(), Plain->GetActorLocation());
		EXPECT_EQ(GameMode->GetComponents().size(), Plain->GetComponents().size());
	}
}
} // namespace
