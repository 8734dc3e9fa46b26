#include "GameFramework/CharacterMovementComponent.h"

#include "GameFramework/Character.h"

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), JumpZVelocity(420.0f), GravityScale(1.0f), Velocity(FVector::ZeroVector)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
	ACharacter* Character = CharacterOwner;
	if (!Character || DeltaTime <= 0.0f)
	{
		return;
	}

	// The flag is only read here: the character's release clears it, which arms the next jump.
	if (Character->bPressedJump)
	{
		Character->JumpKeyHoldTime += DeltaTime;
	}
	else
	{
		Character->JumpKeyHoldTime = 0.0f;
		bJumpedThisPress = false;
	}

	FVector Location = Character->GetActorLocation();
	if (bMovingOnGround)
	{
		if (!Character->bPressedJump || bJumpedThisPress)
		{
			return;
		}
		bJumpedThisPress = true;
		bMovingOnGround = false;
		GroundZ = Location.Z;
		Velocity.Z = JumpZVelocity;
	}

	// Gravity changes the velocity before the velocity moves the character, which keeps the arc
	// stable at any frame length; the ground ends the fall.
	Velocity.Z += GetGravityZ() * DeltaTime;
	Location.Z += Velocity.Z * DeltaTime;
	if (Location.Z <= GroundZ)
	{
		Location.Z = GroundZ;
		Velocity.Z = 0.0f;
		bMovingOnGround = true;
	}
	Character->SetActorLocation(Location);
}
