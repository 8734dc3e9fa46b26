#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"

AActor::AActor() : AActor(FObjectInitializer::Get()) {}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer), InputComponent(nullptr) {}

void AActor::Tick(float DeltaSeconds)
{
	if (HasBlueprintEvents())
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay)
	{
		return;
	}
	// Marked first, so that nothing BeginPlay triggers can begin play twice.
	bActorHasBegunPlay = true;
	BeginPlay();
}

void AActor::BeginPlay()
{
	if (HasBlueprintEvents())
	{
		ReceiveBeginPlay();
	}
}

bool AActor::HasBlueprintEvents() const
{
	// A native class cannot implement its Blueprint events, so raising them there would only cost
	// a lookup and a call that does nothing.
	return GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint);
}

void AActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor* This = static_cast<AActor*>(InThis);
	for (UActorComponent*& Component : This->OwnedComponents)
	{
		UObject* Object = Component;
		Collector.HandleObjectReference(Object);
		Component = static_cast<UActorComponent*>(Object);
	}
	Super::AddReferencedObjects(InThis, Collector);
}
