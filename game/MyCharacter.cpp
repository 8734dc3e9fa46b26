/*
 * Sets up a character whose jump input runs through two handlers, bound by name when the input
 * component is set up. Pressing sets bPressedJump unless IsConnected is true; the constructor
 * gives the editable properties their starting values.
 */
#include "MyCharacter.h"

#include "Components/InputComponent.h"

AMyCharacter::AMyCharacter() : Super(FObjectInitializer::Get())
{
	Speed = 1.0f;
	IsConnected = false;
	Direction = FVector::ZeroVector;
	OldPos = FVector::ZeroVector;
	PrimaryActorTick.bCanEverTick = true;
}

void AMyCharacter::BeginPlay()
{
	Super::BeginPlay();
}

void AMyCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void AMyCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	PlayerInputComponent->BindAction("Jump", IE_Pressed, this, &AMyCharacter::StartJump);
	PlayerInputComponent->BindAction("Jump", IE_Released, this, &AMyCharacter::StopJump);
}

void AMyCharacter::StartJump()
{
	if (IsConnected)
	{
		return;
	}
	bPressedJump = true;
}

void AMyCharacter::StopJump()
{
	// Not gated by IsConnected, so a jump still held when that flag turns true is withdrawn on
	// release.
	bPressedJump = false;
}
