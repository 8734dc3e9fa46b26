#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Shape_Block.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
// One frame of a world of 10,000 ticking actors, the module's bare actor against a plain engine
// actor whose tick was switched on: the module's overrides should cost nothing measurable.
void TickWorldOf(benchmark::State& State, UClass* Class)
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
		World->SpawnActor<AActor>(Class)->PrimaryActorTick.bCanEverTick = true;
	}
	World->BeginPlay();

	for (auto _ : State)
	{
		World->Tick(1.0f / 60.0f);
	}
	State.SetItemsProcessed(State.iterations() * NumActors);
	State.counters["ns_per_actor"] = benchmark::Counter(static_cast<double>(State.iterations()) * NumActors,
	                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	DestroyObject(World);
}

void BM_WorldTick_ShapeBlocks(benchmark::State& State)
{
	TickWorldOf(State, AShape_Block::StaticClass());
}

void BM_WorldTick_PlainTickingActors(benchmark::State& State)
{
	TickWorldOf(State, AActor::StaticClass());
}

BENCHMARK(BM_WorldTick_PlainTickingActors)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldTick_ShapeBlocks)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace
