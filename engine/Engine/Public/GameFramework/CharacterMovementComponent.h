#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"

#include "CharacterMovementComponent.generated.h"

class ACharacter;

// Moves a character vertically: it jumps once per press of the character's jump input while on
// the ground, and falls under gravity back to the height it left from.
UCLASS()
class ENGINE_API UCharacterMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer);

	// Upward speed of a jump, in units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float JumpZVelocity;

	// Multiplies the world's gravity for this character.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GravityScale;

	UPROPERTY(BlueprintReadOnly)
	FVector Velocity;

	// The world's gravity along Z, in units per second squared.
	static constexpr float DefaultGravityZ = -980.0f;

	void TickComponent(float DeltaTime) override;

	bool IsMovingOnGround() const { return bMovingOnGround; }
	bool IsFalling() const { return !bMovingOnGround; }

	float GetGravityZ() const { return DefaultGravityZ * GravityScale; }

private:
	friend class ACharacter;

	ACharacter* CharacterOwner = nullptr;
	// Height of the ground the character stands on or will land on.
	float GroundZ = 0.0f;
	bool bMovingOnGround = true;
	// The held jump input has been used; the next jump waits for a release.
	bool bJumpedThisPress = false;
};
