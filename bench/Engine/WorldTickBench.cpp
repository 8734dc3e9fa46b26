/*
 * Times UWorld::Tick on a world full of actors with ticking switched on. Spawning, BeginPlay and
 * the destruction of the world stay outside the timed loop.
 */
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
// One frame of a world whose actors all tick and do nothing else: the cost of the frame itself.
void BM_WorldTick_PlainActors(benchmark::State& State)
{
	if (!IsUObjectSystemInitialized())
	{
		InitUObject();
		ProcessNewlyLoadedUObjects();
	}
	const int32 NumActors = static_cast<int32>(State.range(0));
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass());
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		AActor* Actor = World->SpawnActor<AActor>();
		// Set before BeginPlay, where the engine registers tick functions.
		Actor->PrimaryActorTick.bCanEverTick = true;
	}
	World->BeginPlay();

	for (auto _ : State)
	{
		World->Tick(1.0f / 60.0f);
	}
	State.SetItemsProcessed(State.iterations() * NumActors);
	// The inverted rate is time divided by iterations * actors, in seconds: a 1 ms frame of 10000
	// actors gives 1e-7, which the library prints as 100n.
	State.counters["ns_per_actor"] = benchmark::Counter(static_cast<double>(State.iterations()) * NumActors,
	                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	DestroyObject(World);
}
BENCHMARK(BM_WorldTick_PlainActors)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace
