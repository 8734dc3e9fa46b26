#include "MyPawn.h"

AMyPawn::AMyPawn() : Super(FObjectInitializer::Get())
{
	// The pawn base already lets its tick run; kept so the class says what it relies on.
	PrimaryActorTick.bCanEverTick = true;
}

void AMyPawn::BeginPlay()
{
	Super::BeginPlay();
}

void AMyPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}
