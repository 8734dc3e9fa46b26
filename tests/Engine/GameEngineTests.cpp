/*
 * Starts and stops the whole game engine over a private configuration and checks which game mode
 * and pawn class it picks. The fixture points the global configuration at its own cache, each test
 * writes the settings it needs before calling Start, and TearDown stops the game and puts the
 * globals back. Settings written after Start would come too late for the choices checked here.
 */
#include "Engine/GameEngine.h"
#include "EngineTestHelpers.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
// Runs the game over a configuration of the test's own.
class GameStart : public testing::Test
{
protected:
	void SetUp() override
	{
		SavedConfig = GConfig;
		SavedEngineIni = GEngineIni;
		SavedGameIni = GGameIni;
		GConfig = &Cache;
		GEngineIni = TEXT("Engine");
		GGameIni = TEXT("Game");
	}

	void TearDown() override
	{
		// The game stops first, while the globals still name the configuration it was started
		// with.
		Game.Stop();
		GConfig = SavedConfig;
		GEngineIni = SavedEngineIni;
		GGameIni = SavedGameIni;
	}

	void SetGameMode(const TCHAR* Path)
	{
		Cache.SetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GlobalDefaultGameMode"), Path,
		                GEngineIni);
	}

	// Declared before Game, so it is destroyed after it.
	FConfigCacheIni Cache;
	FGameEngine Game;
	FConfigCacheIni* SavedConfig = nullptr;
	FString SavedEngineIni;
	FString SavedGameIni;
};

TEST_F(GameStart, WithoutSettingsTheEnginesGameModeGivesThePlayerAPawn)
{
	FString Error;
	ASSERT_TRUE(Game.Start(Error)) << Error.ToUtf8();
	UWorld* World = Game.GetWorld();
	ASSERT_TRUE(World);
	EXPECT_TRUE(World->HasBegunPlay());
	ASSERT_TRUE(World->GetAuthGameMode());
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AGameModeBase::StaticClass());
	EXPECT_EQ(World->GetFirstPlayerController(), Game.GetPlayerController());
	ASSERT_TRUE(Game.GetPlayerPawn());
	EXPECT_EQ(Game.GetPlayerPawn()->GetClass(), APawn::StaticClass());
	EXPECT_TRUE(Game.GetPlayerPawn()->InputComponent);
	// A second Start on a running game is refused.
	EXPECT_FALSE(Game.Start(Error)) << "starts once";
}

TEST_F(GameStart, TheConfiguredGameModeAndPawnClassAreUsed)
{
	SetGameMode(TEXT("/Script/Engine.GameModeBase"));
	Cache.SetString(TEXT("/Script/Engine.GameModeBase"), TEXT("DefaultPawnClass"), TEXT("/Script/Engine.Character"),
	                GGameIni);
	FString Error;
	ASSERT_TRUE(Game.Start(Error)) << Error.ToUtf8();
	ASSERT_TRUE(Game.GetPlayerPawn());
	EXPECT_EQ(Game.GetPlayerPawn()->GetClass(), ACharacter::StaticClass());
	EXPECT_TRUE(Game.GetPlayerPawn()->HasActorBegunPlay());
}

TEST_F(GameStart, AGameModeClassesOwnSectionComesBeforeItsBases)
{
	FBlueprintClassEvents Events;
	UClass* ModeClass =
	    FBlueprintClass::Create(AGameModeBase::StaticClass(), TEXT("/Game/Modes/BP_Mode"), TEXT("BP_Mode_C"), Events);
	ASSERT_TRUE(ModeClass);
	SetGameMode(TEXT("/Game/Modes/BP_Mode.BP_Mode_C"));
	// The base class's section asks for a Character and the mode's own section for a Pawn. A
	// Character in the end would mean that the base's section had won.
	Cache.SetString(TEXT("/Script/Engine.GameModeBase"), TEXT("DefaultPawnClass"), TEXT("/Script/Engine.Character"),
	                GGameIni);
	Cache.SetString(TEXT("/Game/Modes/BP_Mode.BP_Mode_C"), TEXT("DefaultPawnClass"), TEXT("/Script/Engine.Pawn"),
	                GGameIni);
	FString Error;
	ASSERT_TRUE(Game.Start(Error)) << Error.ToUtf8();
	EXPECT_EQ(Game.GetWorld()->GetAuthGameMode()->GetClass(), ModeClass);
	EXPECT_EQ(Game.GetPlayerPawn()->GetClass(), APawn::StaticClass());
}

TEST_F(GameStart, APawnClassOfTheWrongKindIsReportedAndTheDefaultKept)
{
	// No game mode is configured, so the engine falls back to AGameModeBase and reads this
	// section. AActor exists but is no pawn class, so the setting is reported and APawn stays.
	Cache.SetString(TEXT("/Script/Engine.GameModeBase"), TEXT("DefaultPawnClass"), TEXT("/Script/Engine.Actor"),
	                GGameIni);
	testing::internal::CaptureStderr();
	FString Error;
	const bool bStarted = Game.Start(Error);
	// The capture ends before the first assertion, since a failed ASSERT_TRUE leaves the function
	// and would keep stderr captured.
	const std::string Log = testing::internal::GetCapturedStderr();
	ASSERT_TRUE(bStarted) << Error.ToUtf8();
	EXPECT_NE(Log.find("/Script/Engine.Actor"), std::string::npos) << Log;
	EXPECT_EQ(Game.GetPlayerPawn()->GetClass(), APawn::StaticClass());
}

TEST_F(GameStart, AGameModeThatIsNoGameModeFailsTheStart)
{
	// The first path names a real class that is no game mode, the second names nothing at all.
	// Both go through the same Game object, so a failed Start must also leave it able to be
	// started again.
	for (const TCHAR* Path : {TEXT("/Script/Engine.Pawn"), TEXT("/Script/Nowhere.Nothing")})
	{
		SetGameMode(Path);
		FString Error;
		EXPECT_FALSE(Game.Start(Error));
		EXPECT_NE(Error.ToUtf8().find(FString(Path).ToUtf8()), std::string::npos) << Error.ToUtf8();
		EXPECT_EQ(Game.GetWorld(), nullptr);
	}
}
} // namespace
