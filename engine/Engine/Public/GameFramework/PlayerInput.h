#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "GameFramework/InputActionKeyMapping.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"

#include <vector>

#include "PlayerInput.generated.h"

class UInputComponent;

// A player's keys: which are held, the action mappings that turn them into actions, and the key
// events waiting for the next frame.
UCLASS(Transient, config = Input)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	// Replaces the mappings with those of the input configuration.
	void LoadActionMappings();
	void AddActionMapping(const FInputActionKeyMapping& Mapping);
	const std::vector<FInputActionKeyMapping>& GetActionMappings() const { return ActionMappings; }

	// Queues a pressed or released event of a known key; false for anything else.
	bool InputKey(FKey Key, EInputEvent Event);

	// Handles the queued events in order. Each raises the actions mapped to its key: pressed
	// when the mapping's modifier keys are held; released for exactly the actions the key's press
	// raised, so a held action always sees its release. The stack is asked top (last) first; a
	// component whose binding consumes a key hides it from the components below. Handlers run
	// after the walk for their event, in the order found.
	void ProcessInputStack(const std::vector<UInputComponent*>& InputStack);

	bool IsPressed(FKey Key) const;

private:
	struct FKeyEvent
	{
		FKey Key;
		EInputEvent Event;
	};

	struct FHeldKey
	{
		FKey Key;
		std::vector<FName> PressedActions;
	};

	void CollectActions(const FKeyEvent& KeyEvent, std::vector<FName>& OutActions);
	bool AreModifiersHeld(const FInputActionKeyMapping& Mapping) const;

	std::vector<FInputActionKeyMapping> ActionMappings;
	std::vector<FKeyEvent> PendingEvents;
	std::vector<FHeldKey> HeldKeys;
};
