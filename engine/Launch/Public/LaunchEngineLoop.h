#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "ProjectDescriptor.h"

#include <vector>

class IEngineLoopClient;

// The engine's life in the headless host: pre-init (command line, project, configuration, object
// system), init (the project's modules, then the game through the client), frames of a fixed
// length, and exit. A failing step reports why in OutError; the process then ends.
class FEngineLoop
{
public:
	// Every frame is this long, so that a run is the same each time.
	static constexpr float FixedDeltaSeconds = 1.0f / 60.0f;

	// ArgV[1], when given, is the project: a .uproject file or the folder that holds it. With none,
	// the sample project bundled with the engine.
	bool PreInit(int32 ArgC, const char* const* ArgV, FString& OutError);
	// Loads the modules of the project descriptor that the game loads (by loading phase, then in
	// the order listed), then starts the client.
	bool Init(FString& OutError);
	void Tick();
	// Stops the client if it started, then shuts the loaded modules down in reverse load order.
	void Exit();

	// The game side of the loop; not owned. Without one, a frame only advances the count.
	void SetClient(IEngineLoopClient* InClient) { Client = InClient; }

	// Frames run so far.
	uint64 GetFrameNumber() const { return FrameNumber; }
	const FProjectDescriptor& GetProjectDescriptor() const { return Project; }

private:
	FProjectDescriptor Project;
	IEngineLoopClient* Client = nullptr;
	bool bClientStarted = false;
	uint64 FrameNumber = 0;
};
