/*
 * Declares a game mode whose reflected property selects a pawn class, with a class marker that
 * combines a config name and several flags.
 */
#pragma once

#include "GameFramework/Actor.h"

#include "GameModeBase.generated.h"

class APawn;

UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass;
};
