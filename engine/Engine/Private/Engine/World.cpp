/*
 * Keeps the actors of a running game and decides when they begin play and tick. SpawnActor makes
 * an actor inside the world and lists it; BeginPlay, or the spawn itself once play has begun,
 * registers it and its components for ticking. A frame then runs player controllers first, actors
 * second and components last.
 */
#include "Engine/World.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"

AActor* UWorld::SpawnActor(UClass* Class)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(this, Class);
	if (!Actor)
	{
		return nullptr;
	}
	Actor->World = this;
	Actors.push_back(Actor);
	if (Actor->IsA(APlayerController::StaticClass()))
	{
		PlayerControllers.push_back(static_cast<APlayerController*>(Actor));
	}
	if (bBegunPlay)
	{
		BeginPlayFor(Actor);
	}
	return Actor;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	bBegunPlay = true;
	// By index: an actor may spawn others from its BeginPlay, and those begin play as they spawn.
	for (SIZE_T Index = 0; Index < Actors.size(); ++Index)
	{
		BeginPlayFor(Actors[Index]);
	}
}

void UWorld::BeginPlayFor(AActor* Actor)
{
	// An actor spawned during the BeginPlay loop begins play at once and is met again by that
	// loop; this keeps it from being registered twice.
	if (Actor->HasActorBegunPlay())
	{
		return;
	}
	if (Actor->PrimaryActorTick.ShouldRegister())
	{
		TickingActors.push_back(Actor);
	}
	for (UActorComponent* Component : Actor->GetComponents())
	{
		if (Component && Component->PrimaryComponentTick.ShouldRegister())
		{
			TickingComponents.push_back(Component);
		}
	}
	Actor->DispatchBeginPlay();
}

void UWorld::Tick(float DeltaSeconds)
{
	// Counts taken up front: whatever is spawned during the frame ticks from the next one on.
	const SIZE_T NumPlayers = PlayerControllers.size();
	for (SIZE_T Index = 0; Index < NumPlayers; ++Index)
	{
		PlayerControllers[Index]->PlayerTick(DeltaSeconds);
	}
	// Counted after the player loop, so a ticking actor spawned from PlayerTick once play has
	// begun still ticks in this frame.
	const SIZE_T NumActors = TickingActors.size();
	for (SIZE_T Index = 0; Index < NumActors; ++Index)
	{
		TickingActors[Index]->Tick(DeltaSeconds);
	}
	const SIZE_T NumComponents = TickingComponents.size();
	for (SIZE_T Index = 0; Index < NumComponents; ++Index)
	{
		TickingComponents[Index]->TickComponent(DeltaSeconds);
	}
}

void UWorld::EndPlay()
{
	TickingActors.clear();
	TickingComponents.clear();
}

void UWorld::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UWorld* This = static_cast<UWorld*>(InThis);
	for (AActor*& Actor : This->Actors)
	{
		// The collector is handed a UObject pointer, which is written back so that a change it
		// makes reaches the list.
		UObject* Object = Actor;
		Collector.HandleObjectReference(Object);
		Actor = static_cast<AActor*>(Object);
	}
	Super::AddReferencedObjects(InThis, Collector);
}
