#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <vector>

#include "World.generated.h"

class AActor;
class AGameModeBase;
class APlayerController;
class UActorComponent;

// The actors in play and their frame: each begins play once, and every frame the players' input
// is handled, then the actors tick, then their components.
UCLASS(Transient)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	// A new actor of Class in this world; none when Class is not a concrete actor class. An actor
	// spawned after play began begins play at once.
	AActor* SpawnActor(UClass* Class);

	template <class T>
	T* SpawnActor(UClass* Class)
	{
		return Class && Class->IsChildOf(T::StaticClass()) ? static_cast<T*>(SpawnActor(Class)) : nullptr;
	}

	template <class T>
	T* SpawnActor()
	{
		return SpawnActor<T>(T::StaticClass());
	}

	// Begins play for every actor in spawn order; later calls do nothing.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// One frame of DeltaSeconds.
	void Tick(float DeltaSeconds);

	// Stops every tick; the actors stay until the object system collects the world.
	void EndPlay();

	AGameModeBase* GetAuthGameMode() const { return GameMode; }
	void SetGameMode(AGameModeBase* InGameMode) { GameMode = InGameMode; }

	APlayerController* GetFirstPlayerController() const
	{
		return PlayerControllers.empty() ? nullptr : PlayerControllers.front();
	}

	const std::vector<AActor*>& GetActors() const { return Actors; }

	// Reports every actor, so the world keeps them alive.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	void BeginPlayFor(AActor* Actor);

	std::vector<AActor*> Actors;
	// Ticked each frame, in registration order; kept dense so a frame walks one array.
	std::vector<AActor*> TickingActors;
	std::vector<UActorComponent*> TickingComponents;
	std::vector<APlayerController*> PlayerControllers;
	AGameModeBase* GameMode = nullptr;
	bool bBegunPlay = false;
};
