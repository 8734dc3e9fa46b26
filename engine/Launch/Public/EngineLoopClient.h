#pragma once

#include "Containers/UnrealString.h"

// The game side of the engine loop. The gameplay engine implements it (world, game mode, player,
// frame work) and the program hands it to FEngineLoop::SetClient, so that the loop knows nothing
// of what a frame does.
class IEngineLoopClient
{
public:
	virtual ~IEngineLoopClient() = default;

	// Runs once the project's modules are loaded. False, with OutError, fails the start-up.
	virtual bool Start(FString& OutError) = 0;
	// One frame of DeltaSeconds.
	virtual void Tick(float DeltaSeconds) = 0;
	// Runs before the modules shut down, only after a successful Start.
	virtual void Stop() = 0;
};
