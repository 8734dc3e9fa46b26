#pragma once

#include "CoreMinimal.h"

class APawn;
class APlayerController;
class UWorld;

// The game as the engine loop runs it: started once the project's modules are loaded, ticked
// once per frame, stopped before they shut down.
class ENGINE_API FGameEngine
{
public:
	FGameEngine() = default;
	FGameEngine(const FGameEngine&) = delete;
	FGameEngine& operator=(const FGameEngine&) = delete;
	~FGameEngine();

	// Makes the world and in it the game mode that the engine configuration names
	// ([/Script/EngineSettings.GameMapsSettings] GlobalDefaultGameMode, else the engine's own),
	// which spawns the local player's controller and pawn; then begins play. False with OutError
	// when the configured game mode is no game mode class or the player cannot be made.
	bool Start(FString& OutError);
	// One frame: the player's input, then the actors' ticks, then their components'.
	void Tick(float DeltaSeconds);
	// Ends play and destroys the world with everything in it.
	void Stop();

	UWorld* GetWorld() const { return World; }
	APlayerController* GetPlayerController() const { return PlayerController; }
	// The pawn the local player controls, or none.
	APawn* GetPlayerPawn() const;

private:
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
};
