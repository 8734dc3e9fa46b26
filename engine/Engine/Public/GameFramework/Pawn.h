#pragma once

#include "AI/Navigation/NavAgentInterface.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Pawn.generated.h"

class AController;
class UInputComponent;

// An actor that a controller (a player or the game) can possess and drive. Pawns tick.
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor, public INavAgentInterface
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer);

	// Binds the pawn's input actions on the component a local player controller made for it; the
	// pawn itself binds nothing.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);

	AController* GetController() const { return Controller; }

	// Called by the controller that takes or gives up this pawn.
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();

private:
	AController* Controller = nullptr;
};
