/*
 * Times making an FName from text in two cases: the name is already in the table, or it is new to
 * it. FillTable runs first in both, so neither works on an empty table, and the texts are built
 * ahead of the timed loop.
 */
#include "UObject/NameTypes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// Sixteen characters each, so the figure is for a name of typical length.
std::string MakeName(int32 Index)
{
	std::string Text = "BenchName_" + std::to_string(1000000 + Index);
	Text.resize(16, 'x');
	return Text;
}

void FillTable()
{
	static const bool bFilled = []
	{
		for (int32 Index = 0; Index < 100000; ++Index)
		{
			FName(MakeName(Index).c_str());
		}
		return true;
	}();
	(void)bFilled;
}
} // namespace

static void BM_NameFindExisting(benchmark::State& State)
{
	FillTable();
	std::vector<FString> Texts;
	for (int32 Index = 0; Index < 1024; ++Index)
	{
		// The largest index is 1023 * 97 = 99231, below the 100000 that FillTable covers, so every
		// search finds its name.
		Texts.emplace_back(MakeName(Index * 97).c_str());
	}
	size_t Next = 0;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(FName(Texts[Next++ & 1023], FNAME_Find));
	}
}
BENCHMARK(BM_NameFindExisting);

static void BM_NameAddNew(benchmark::State& State)
{
	FillTable();
	// Static, because the library can run this function several times and a text used before would
	// no longer be new.
	static int32 Counter = 0;
	std::vector<FString> Texts;
	Texts.reserve(State.max_iterations);
	for (benchmark::IterationCount Index = 0; Index < State.max_iterations; ++Index)
	{
		Texts.emplace_back(("Fresh_" + std::to_string(Counter++)).c_str());
	}
	size_t Next = 0;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(FName(Texts[Next++]));
	}
}
BENCHMARK(BM_NameAddNew);
