/*
 * Chooses the pawn and controller classes for a game and spawns the local player from them. The
 * constructor sets native defaults, InitGame lets the game configuration replace them, and Login
 * spawns the controller, then has RestartPlayer spawn a pawn and possess it. InitGame has to run
 * before Login for configured classes to take effect.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Misc/ConfigCacheIni.h"

#include <cstdio>
#include <string>

namespace
{
// Reads Key from the game configuration into Class: from the section of GameModeClass, else of
// its nearest base class that has the key. "None" clears it; a value that names no subclass of
// BaseClass is reported and leaves it as it was.
void ReadClassFromConfig(UClass* GameModeClass, const TCHAR* Key, UClass* BaseClass, UClass*& Class)
{
	for (UClass* Section = GameModeClass; Section && Section->IsChildOf(AGameModeBase::StaticClass());
	     Section = Section->GetSuperClass())
	{
		FString Value;
		if (!GConfig->GetString(*Section->GetPathName(), Key, Value, GGameIni))
		{
			// A section without the key passes the search on to the superclass.
			continue;
		}
		Value = Value.TrimStartAndEnd();
		if (Value == TEXT("None"))
		{
			Class = nullptr;
			return;
		}
		UClass* Found = FindObject<UClass>(nullptr, *Value);
		if (Found && Found->IsChildOf(BaseClass))
		{
			Class = Found;
		}
		else
		{
			std::fprintf(stderr, "warning: game configuration: %s=%s in [%s] names no %s class\n",
			             FString(Key).ToUtf8().c_str(), Value.ToUtf8().c_str(), Section->GetPathName().ToUtf8().c_str(),
			             BaseClass->GetName().ToUtf8().c_str());
		}
		// The first section that has the key ends the search, even when its value was rejected, so
		// a base class's value is not tried then.
		return;
	}
}
} // namespace

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), DefaultPawnClass(APawn::StaticClass()),
      PlayerControllerClass(APlayerController::StaticClass())
{
}

void AGameModeBase::InitGame()
{
	if (!GConfig)
	{
		return;
	}
	// Seeded with the current class, so a missing key or a rejected value writes the same class
	// back.
	UClass* PawnClass = DefaultPawnClass;
	ReadClassFromConfig(GetClass(), TEXT("DefaultPawnClass"), APawn::StaticClass(), PawnClass);
	DefaultPawnClass = PawnClass;
	UClass* ControllerClass = PlayerControllerClass;
	ReadClassFromConfig(GetClass(), TEXT("PlayerControllerClass"), APlayerController::StaticClass(), ControllerClass);
	PlayerControllerClass = ControllerClass;
}

APlayerController* AGameModeBase::Login()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	// Null when the configuration cleared the class with "None", as SpawnActor checks the class
	// first.
	APlayerController* NewPlayer = World->SpawnActor<APlayerController>(PlayerControllerClass);
	if (NewPlayer)
	{
		// The result is ignored: a player without a pawn still counts as logged in.
		RestartPlayer(NewPlayer);
	}
	return NewPlayer;
}

APawn* AGameModeBase::RestartPlayer(APlayerController* NewPlayer)
{
	UWorld* World = GetWorld();
	if (!World || !NewPlayer)
	{
		return nullptr;
	}
	APawn* Pawn = World->SpawnActor<APawn>(DefaultPawnClass);
	if (Pawn)
	{
		NewPlayer->Possess(Pawn);
	}
	return Pawn;
}
