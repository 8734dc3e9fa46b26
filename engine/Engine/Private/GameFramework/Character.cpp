/*
 * Gives each new character its movement component and points that component back at the character,
 * without which its tick returns at once.
 */
#include "GameFramework/Character.h"

#include "GameFramework/CharacterMovementComponent.h"

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bPressedJump(false), JumpKeyHoldTime(0.0f), CharacterMovement(nullptr)
{
	CharacterMovement = CreateComponent<UCharacterMovementComponent>(FName(TEXT("CharMoveComp")));
	if (CharacterMovement)
	{
		CharacterMovement->CharacterOwner = this;
	}
}
