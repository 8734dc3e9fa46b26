/*
 * Enables ticking for the actor; BeginPlay and Tick only call the base.
 */
#include "Shape_Block.h"

AShape_Block::AShape_Block()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AShape_Block::BeginPlay()
{
	Super::BeginPlay();
}

void AShape_Block::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}
