/*
 * Lets pawns tick, records which controller holds them, and gives subclasses an empty hook for
 * binding input.
 */
#include "GameFramework/Pawn.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void APawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) {}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
}
