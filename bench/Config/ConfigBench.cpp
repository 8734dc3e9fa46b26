/*
 * Times a successful string lookup by section and key in a configuration cache filled from text
 * built in memory. MakeCache returns the cache and, through its parameter, the name the text is
 * filed under; the benchmark has to pass that same name to GetString.
 */
#include "Misc/ConfigCacheIni.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const TCHAR* const Section = TEXT("/Script/EngineSettings.GeneralProjectSettings");

// A game configuration of typical size: a few sections of a few dozen keys, the key read last in
// its section.
FConfigCacheIni MakeCache(FString& OutFilename)
{
	FConfigCacheIni Cache;
	OutFilename = TEXT("Game");
	std::string Text;
	for (int32 SectionIndex = 0; SectionIndex < 8; ++SectionIndex)
	{
		Text += "[/Script/Bench.Section" + std::to_string(SectionIndex) + "]\n";
		for (int32 Key = 0; Key < 32; ++Key)
		{
			Text += "Key" + std::to_string(Key) + "=Value" + std::to_string(Key) + "\n";
		}
	}
	Text += "[/Script/EngineSettings.GeneralProjectSettings]\nProjectName=VarnikGame\n";
	for (int32 Key = 0; Key < 32; ++Key)
	{
		Text += "Setting" + std::to_string(Key) + "=Value\n";
	}
	// Follows ProjectName and the 32 Setting lines, so the key looked up is entry 34 of its
	// section.
	Text += "ProjectVersion=1.4.2\n";
	Cache.FindOrAdd(OutFilename).ProcessInputFileContents(FString::FromUtf8(Text).View());
	return Cache;
}
} // namespace

static void BM_GetStringExistingKey(benchmark::State& State)
{
	FString Filename;
	const FConfigCacheIni Cache = MakeCache(Filename);
	// Declared outside the loop, so every pass writes its result into the same string.
	FString Value;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Cache.GetString(Section, TEXT("ProjectVersion"), Value, Filename));
		benchmark::DoNotOptimize(Value);
	}
}
BENCHMARK(BM_GetStringExistingKey);
