#pragma once

#include "CoreMinimal.h"

// The settings by which the world decides whether an actor's or a component's tick runs: it
// registers the tick at begin-play when the tick may ever run and starts enabled.
struct FTickFunction
{
	uint8 bCanEverTick : 1;
	uint8 bStartWithTickEnabled : 1;

	FTickFunction() : bCanEverTick(false), bStartWithTickEnabled(true) {}

	bool ShouldRegister() const { return bCanEverTick && bStartWithTickEnabled; }
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};

// What happened to a key, as an input binding asks for it.
enum EInputEvent
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};
