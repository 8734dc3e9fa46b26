/*
 * Declares a pawn that can jump, with its state and functions reflected.
 */
#pragma once

#include "GameFramework/Pawn.h"

#include "Character.generated.h"

UCLASS()
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/* A one-bit flag in a uint32, one of the two bit-field types the generator accepts. */
	UPROPERTY(BlueprintReadOnly)
	uint32 bPressedJump : 1;

	UPROPERTY(Transient, BlueprintReadOnly)
	float JumpKeyHoldTime;

	UPROPERTY(EditDefaultsOnly)
	TSubclassOf<UActorComponent> MovementClass;

	/* Reflected and virtual at once, so derived classes can override it natively. */
	UFUNCTION(BlueprintCallable)
	virtual void Jump();

	UFUNCTION(BlueprintPure)
	bool CanJump() const;
};
