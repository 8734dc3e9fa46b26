#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <vector>

#include "Actor.generated.h"

class UActorComponent;
class UInputComponent;
class UWorld;

// Something that can be placed or spawned in a world: it begins play once and may tick every frame.
UCLASS(BlueprintType, Blueprintable, config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	// Takes the construction in progress from the engine.
	AActor();
	AActor(const FObjectInitializer& ObjectInitializer);

	// Off by default: an actor class that ticks says so in its constructor.
	FActorTickFunction PrimaryActorTick;

	// The bindings this actor adds to its player's input; made when a local player first takes control.
	UPROPERTY()
	UInputComponent* InputComponent;

	// Runs once per frame while the primary tick is registered; raises ReceiveTick for Blueprint classes.
	virtual void Tick(float DeltaSeconds);

	// Runs BeginPlay unless it has run already.
	void DispatchBeginPlay();
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

	UWorld* GetWorld() const { return World; }

	FVector GetActorLocation() const { return Location; }
	void SetActorLocation(const FVector& NewLocation) { Location = NewLocation; }

	// Components made by this actor, in the order they were made.
	const std::vector<UActorComponent*>& GetComponents() const { return OwnedComponents; }

	// Reports the components, which no reflected property may hold.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTick(float DeltaSeconds);

protected:
	// Raises ReceiveBeginPlay for Blueprint classes.
	virtual void BeginPlay();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveBeginPlay();

	// Makes a component of this actor, owned by it and reported to the collector through it.
	template <class TComponent>
	TComponent* CreateComponent(FName Name)
	{
		TComponent* Component = NewObject<TComponent>(this, TComponent::StaticClass(), Name);
		OwnedComponents.push_back(Component);
		return Component;
	}

private:
	friend class UWorld;

	// Whether this actor's class is a Blueprint class, the only kind that implements the events.
	bool HasBlueprintEvents() const;

	UWorld* World = nullptr;
	FVector Location;
	std::vector<UActorComponent*> OwnedComponents;
	bool bActorHasBegunPlay = false;
};
