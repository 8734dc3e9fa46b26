#pragma once

#include "Engine/GameEngine.h"
#include "EngineLoopClient.h"

// The game as the host runs it: the engine's game started over the project, ticked once per frame
// and watched for the local player's jumps, which the host reports as they happen. It makes the
// player's pawn the host's "player" target.
class FHostGame : public IEngineLoopClient
{
public:
	// The host's one game, made on first use.
	static FHostGame& Get();

	bool Start(FString& OutError) override;
	void Tick(float DeltaSeconds) override;
	void Stop() override;

	FGameEngine& GetGameEngine() { return GameEngine; }

private:
	FHostGame() = default;

	void ReportJumpState();

	FGameEngine GameEngine;
	uint64 FramesRun = 0;
	bool bPlayerWasOnGround = true;
};
