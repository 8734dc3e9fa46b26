/*
 * Runs one game: Start picks the game mode class, builds the world, logs the local player in and
 * begins play; Tick passes each frame to the world, and Stop tears it down. World doubles as the
 * running flag, so a second Start fails, while Tick and Stop do nothing without it.
 */
#include "Engine/GameEngine.h"

#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

FGameEngine::~FGameEngine()
{
	Stop();
}

bool FGameEngine::Start(FString& OutError)
{
	if (World)
	{
		OutError = TEXT("the game has already started");
		return false;
	}
	UClass* GameModeClass = AGameModeBase::StaticClass();
	FString GameModePath;
	if (GConfig && GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GlobalDefaultGameMode"),
	                                  GameModePath, GEngineIni))
	{
		GameModePath = GameModePath.TrimStartAndEnd();
		// Finds only a class already in memory, by its full path from the top. A path such as
		// /Script/Engine.Actor may be found but then fails the game mode check.
		GameModeClass = FindObject<UClass>(nullptr, *GameModePath);
		if (!GameModeClass || !GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
		{
			OutError = FString(TEXT("GlobalDefaultGameMode=")) + GameModePath + TEXT(" names no game mode class");
			return false;
		}
	}

	World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass());
	AGameModeBase* GameMode = World ? World->SpawnActor<AGameModeBase>(GameModeClass) : nullptr;
	if (!GameMode)
	{
		OutError = FString(TEXT("cannot make the game mode ")) + GameModeClass->GetPathName();
		// Resets World, so a later Start can try again.
		Stop();
		return false;
	}
	World->SetGameMode(GameMode);
	GameMode->InitGame();
	PlayerController = GameMode->Login();
	if (!PlayerController)
	{
		OutError = TEXT("cannot make the local player's controller");
		Stop();
		return false;
	}
	World->BeginPlay();
	return true;
}

void FGameEngine::Tick(float DeltaSeconds)
{
	if (World)
	{
		World->Tick(DeltaSeconds);
	}
}

void FGameEngine::Stop()
{
	if (!World)
	{
		return;
	}
	World->EndPlay();
	DestroyObject(World);
	World = nullptr;
	PlayerController = nullptr;
}

APawn* FGameEngine::GetPlayerPawn() const
{
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}
