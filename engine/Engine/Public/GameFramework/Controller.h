#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Controller.generated.h"

class APawn;

// Drives one pawn at a time on behalf of a player or of the game.
UCLASS(config = Game, notplaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer);

	// Takes control of the pawn, first releasing the pawn held before and taking it from its
	// previous controller.
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();

	APawn* GetPawn() const { return Pawn; }

private:
	APawn* Pawn = nullptr;
};
