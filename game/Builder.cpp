#include "Builder.h"

ABuilder::ABuilder() : Super(FObjectInitializer::Get())
{
	// The pawn base already lets its tick run; kept so the class says what it relies on.
	PrimaryActorTick.bCanEverTick = true;
}

void ABuilder::BeginPlay()
{
	Super::BeginPlay();
}

void ABuilder::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}
