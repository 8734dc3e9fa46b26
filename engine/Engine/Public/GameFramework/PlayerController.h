#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"

#include <vector>

#include "PlayerController.generated.h"

class UInputComponent;
class UPlayerInput;

// The controller of a local player: it turns the player's key events into the actions bound on
// its input stack.
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer);

	// A pawn taken by a local player gets its input set up the first time: a new input component
	// in its InputComponent, bound by SetupPlayerInputComponent and by the input events of its
	// Blueprint class, and pushed on the input stack.
	void Possess(APawn* InPawn) override;
	void UnPossess() override;

	// Every player controller here serves a player at this machine.
	bool IsLocalController() const { return true; }

	// Queues a key event; it is handled at the start of the next frame. False for a key the
	// engine does not know or an event other than pressed and released.
	bool InputKey(FKey Key, EInputEvent Event);

	// Handles the key events queued since the last frame; the world calls it first in each frame.
	void PlayerTick(float DeltaTime);

	// The input stack: the component pushed last is asked first.
	void PushInputComponent(UInputComponent* Component);
	bool PopInputComponent(UInputComponent* Component);
	const std::vector<UInputComponent*>& GetInputStack() const { return CurrentInputStack; }

	// The player's key state and action mappings, made with the first need of them.
	UPlayerInput* GetPlayerInput();

private:
	UPROPERTY()
	UPlayerInput* PlayerInput;

	std::vector<UInputComponent*> CurrentInputStack;
};
