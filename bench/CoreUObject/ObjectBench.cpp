#include "BenchObject.h"
#include "CoreUObject.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

FString NumberedName(const char* Prefix, int64 Number)
{
	return FString::FromUtf8(std::string(Prefix) + std::to_string(Number));
}

// The objects in memory for the lookups: a content package that grows to the size a run asks
// for, and is kept for the larger runs that follow.
struct FPopulation
{
	UPackage* Package = nullptr;
	int64 Count = 0;

	static FPopulation& Get()
	{
		static FPopulation Population;
		return Population;
	}

	void GrowTo(int64 Target)
	{
		if (!Package)
		{
			Package = CreatePackage(nullptr, TEXT("/Game/Bench"));
		}
		for (; Count < Target; ++Count)
		{
			NewObject<UBenchObject>(Package, FName(NumberedName("Obj_", Count)));
		}
	}
};

// Names spread evenly over the population, so that a run touches objects all over the hash.
std::vector<FString> SpreadNames(const char* Prefix, int64 Population, int64 Count)
{
	std::vector<FString> Names;
	for (int64 Index = 0; Index < Count; ++Index)
	{
		Names.push_back(NumberedName(Prefix, Index * (Population / Count)));
	}
	return Names;
}

// Population 1,000 and 1,000,000; each looked up through 16 names (a working set that stays in
// the caches, so the figure is the lookup's own cost) and through 1,000.
void LookupArguments(benchmark::internal::Benchmark* Benchmark)
{
	Benchmark->ArgNames({"objects", "names"});
	for (const int64 Population : {1000, 1000000})
	{
		for (const int64 Names : {16, 1000})
		{
			Benchmark->Args({Population, Names});
		}
	}
}

void BM_StaticClassAfterFirstCall(benchmark::State& State)
{
	UBenchObject::StaticClass();
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(UBenchObject::StaticClass());
	}
}
BENCHMARK(BM_StaticClassAfterFirstCall);

void BM_FindFunctionByName(benchmark::State& State)
{
	UBenchObject* Object = UBenchObject::StaticClass()->GetDefaultObject<UBenchObject>();
	const FName Name(TEXT("Ping"));
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Object->FindFunction(Name));
	}
}
BENCHMARK(BM_FindFunctionByName);

void BM_ProcessEventWithoutParameters(benchmark::State& State)
{
	UBenchObject* Object = UBenchObject::StaticClass()->GetDefaultObject<UBenchObject>();
	UFunction* Ping = Object->FindFunctionChecked(FName(TEXT("Ping")));
	for (auto _ : State)
	{
		Object->ProcessEvent(Ping, nullptr);
	}
	benchmark::DoNotOptimize(Object->Pings);
}
BENCHMARK(BM_ProcessEventWithoutParameters);

void BM_StaticFindObjectAnyPackageHit(benchmark::State& State)
{
	FPopulation::Get().GrowTo(State.range(0));
	const std::vector<FString> Names = SpreadNames("Obj_", State.range(0), State.range(1));
	const int32 Count = static_cast<int32>(Names.size());
	UClass* Class = UBenchObject::StaticClass();
	int32 Next = 0;
	for (auto _ : State)
	{
		UObject* Found = StaticFindObject(Class, ANY_PACKAGE, *Names[Next]);
		if (!Found)
		{
			State.SkipWithError("an object was not found");
			break;
		}
		benchmark::DoNotOptimize(Found);
		Next = (Next + 1) % Count;
	}
}
BENCHMARK(BM_StaticFindObjectAnyPackageHit)->Apply(LookupArguments);

void BM_StaticFindObjectAnyPackageMiss(benchmark::State& State)
{
	FPopulation::Get().GrowTo(State.range(0));
	// Names in the name table that no object bears.
	const std::vector<FString> Names = SpreadNames("Missing_", State.range(0), State.range(1));
	const int32 Count = static_cast<int32>(Names.size());
	for (const FString& Name : Names)
	{
		FName Entered(Name);
	}
	UClass* Class = UBenchObject::StaticClass();
	int32 Next = 0;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(StaticFindObject(Class, ANY_PACKAGE, *Names[Next]));
		Next = (Next + 1) % Count;
	}
}
BENCHMARK(BM_StaticFindObjectAnyPackageMiss)->Apply(LookupArguments);
} // namespace

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	InitUObject();
	ProcessNewlyLoadedUObjects();
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
