#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "Character.generated.h"

class UCharacterMovementComponent;

// A pawn that walks and jumps through its character movement component.
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer);

	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

	// Set while the jump input is held. The movement jumps on it once per press and never clears
	// it; releasing the input does.
	UPROPERTY(BlueprintReadOnly)
	uint32 bPressedJump : 1;

	// How long the movement has seen the jump input held, in seconds; zero once it is released.
	UPROPERTY(BlueprintReadOnly)
	float JumpKeyHoldTime;

private:
	UPROPERTY()
	UCharacterMovementComponent* CharacterMovement;
};
