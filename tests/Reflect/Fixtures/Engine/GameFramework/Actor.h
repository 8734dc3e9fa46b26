/*
 * Declares the actor base class of the fixtures, pairing native virtual functions with Blueprint
 * events that have no native body.
 */
#pragma once

#include "Components/ActorComponent.h"

#include "Actor.generated.h"

UCLASS()
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	/* Stands beside the default constructor, so this class declares both constructor forms. */
	AActor(const FObjectInitializer& ObjectInitializer);

	virtual void Tick(float DeltaSeconds);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UPROPERTY()
	UActorComponent* RootComponent;

protected:
	virtual void BeginPlay();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTick(float DeltaSeconds);
};
