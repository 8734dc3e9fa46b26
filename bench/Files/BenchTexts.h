#pragma once

#include "Containers/UnrealString.h"

#include <string>

// The four kinds of file the benchmarks load and save.
enum class EBenchText
{
	AsciiProse,
	MixedEuropean,
	Cjk,
	RandomBytes,
};

struct FBenchText
{
	// The file's bytes, as UTF-8 (random bytes aside).
	std::string Bytes;
	// The same bytes as a file in a temporary folder.
	std::string Path;
	FString FilePath;
	// What the bytes load as.
	FString Text;
};

// Made once per kind, KORVEL_BENCH_TEXT_MIB mebibytes each (64 unless set).
const FBenchText& GetBenchText(EBenchText Kind);

// A file name in the benchmarks' temporary folder.
std::string BenchPath(const std::string& Name);

// Registers a benchmark taking an EBenchText once for each of the four texts.
#define FILES_BENCH_EACH_TEXT(Function)                                                                                \
	BENCHMARK_CAPTURE(Function, AsciiProse, EBenchText::AsciiProse)->Unit(benchmark::kMillisecond);                    \
	BENCHMARK_CAPTURE(Function, MixedEuropean, EBenchText::MixedEuropean)->Unit(benchmark::kMillisecond);              \
	BENCHMARK_CAPTURE(Function, Cjk, EBenchText::Cjk)->Unit(benchmark::kMillisecond);                                  \
	BENCHMARK_CAPTURE(Function, RandomBytes, EBenchText::RandomBytes)->Unit(benchmark::kMillisecond)
