/*
 * Pairs a controller with at most one pawn, first releasing any previous partner on either side.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"

AController::AController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void AController::Possess(APawn* InPawn)
{
	if (InPawn == Pawn)
	{
		return;
	}
	UnPossess();
	if (!InPawn)
	{
		return;
	}
	if (AController* PreviousController = InPawn->GetController())
	{
		PreviousController->UnPossess();
	}
	Pawn = InPawn;
	InPawn->PossessedBy(this);
}

void AController::UnPossess()
{
	if (!Pawn)
	{
		return;
	}
	APawn* OldPawn = Pawn;
	// Cleared before the call, so an UnPossess made from inside UnPossessed returns at once.
	Pawn = nullptr;
	OldPawn->UnPossessed();
}
