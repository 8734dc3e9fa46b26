#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "GameModeBase.generated.h"

class APawn;
class APlayerController;

// The rules of the game being played: which classes the player's pawn and controller are, and
// the making of both when the player joins.
UCLASS(config = Game, notplaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerController> PlayerControllerClass;

	// Takes DefaultPawnClass and PlayerControllerClass from the game configuration: the section of
	// this game mode's class, else that of the nearest base class that has the key. A value that
	// names no class of the right kind is reported on standard error and changes nothing.
	void InitGame();

	// Spawns the local player's controller and, through RestartPlayer, its pawn; none when the
	// controller could not be spawned.
	APlayerController* Login();

	// Spawns a pawn of DefaultPawnClass at the controller and has the controller possess it.
	APawn* RestartPlayer(APlayerController* NewPlayer);
};
