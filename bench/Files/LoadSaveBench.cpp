#include "BenchTexts.h"
#include "Misc/FileHelper.h"

#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

// Whole files through the file layer, the page cache warm, against the plain way of doing the same.
namespace
{
void BM_LoadFileToString(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	for (auto _ : State)
	{
		FString Result;
		benchmark::DoNotOptimize(FFileHelper::LoadFileToString(Result, *Text.FilePath));
		benchmark::DoNotOptimize(Result.Len());
	}
	State.SetBytesProcessed(State.iterations() * static_cast<int64>(Text.Bytes.size()));
}

// The whole file read() into a fresh buffer, then ICU into another fresh one.
void BM_ReadPlusIcu(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	for (auto _ : State)
	{
		const int Handle = ::open(Text.Path.c_str(), O_RDONLY);
		const off_t Size = ::lseek(Handle, 0, SEEK_END);
		::lseek(Handle, 0, SEEK_SET);
		char* Bytes = static_cast<char*>(std::malloc(static_cast<size_t>(Size)));
		for (off_t Done = 0; Done < Size;)
		{
			const ssize_t Count = ::read(Handle, Bytes + Done, static_cast<size_t>(Size - Done));
			if (Count <= 0)
			{
				break;
			}
			Done += Count;
		}
		::close(Handle);
		UChar* Units = static_cast<UChar*>(std::malloc(sizeof(UChar) * static_cast<size_t>(Size)));
		int32_t Length = 0;
		UErrorCode Error = U_ZERO_ERROR;
		u_strFromUTF8WithSub(Units, static_cast<int32_t>(Size), &Length, Bytes, static_cast<int32_t>(Size), u'?',
		                     nullptr, &Error);
		benchmark::DoNotOptimize(Units);
		std::free(Bytes);
		std::free(Units);
	}
	State.SetBytesProcessed(State.iterations() * static_cast<int64>(Text.Bytes.size()));
}

// What a load adds to the process's resident memory at its peak, against the file's size.
int64 ReadStatusKiB(const char* Field)
{
	std::ifstream Status("/proc/self/status");
	std::string Line;
	while (std::getline(Status, Line))
	{
		if (Line.rfind(Field, 0) == 0)
		{
			return std::atoll(Line.c_str() + std::string(Field).size());
		}
	}
	return -1;
}

void BM_LoadPeakMemory(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	int64 PeakGrowthKiB = 0;
	for (auto _ : State)
	{
		// Resets the high-water mark to the memory in use now.
		std::ofstream("/proc/self/clear_refs") << "5";
		const int64 Before = ReadStatusKiB("VmRSS:");
		{
			FString Result;
			FFileHelper::LoadFileToString(Result, *Text.FilePath);
			benchmark::DoNotOptimize(Result.Len());
		}
		PeakGrowthKiB = std::max(PeakGrowthKiB, ReadStatusKiB("VmHWM:") - Before);
	}
	const double FileMiB = static_cast<double>(Text.Bytes.size()) / (1024 * 1024);
	State.counters["FileMiB"] = FileMiB;
	State.counters["PeakMiB"] = static_cast<double>(PeakGrowthKiB) / 1024;
	State.counters["LimitMiB"] = FileMiB * 3 + 1;
}

void BM_SaveStringToFile(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	const FString Path = FString::FromUtf8(BenchPath("saved.txt"));
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(FFileHelper::SaveStringToFile(Text.Text, *Path));
	}
	// Per character of the text, whatever the encoding writes for it.
	State.SetBytesProcessed(State.iterations() * Text.Text.Len());
}

// The 7-bit text's bytes written plainly over a file, no encoding, no safe replacement.
void BM_WriteBytes(benchmark::State& State)
{
	const FBenchText& Text = GetBenchText(EBenchText::AsciiProse);
	const std::string Path = BenchPath("written.txt");
	for (auto _ : State)
	{
		const int Handle = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		benchmark::DoNotOptimize(::write(Handle, Text.Bytes.data(), Text.Bytes.size()));
		::close(Handle);
	}
	State.SetBytesProcessed(State.iterations() * static_cast<int64>(Text.Bytes.size()));
}
} // namespace

FILES_BENCH_EACH_TEXT(BM_LoadFileToString);
FILES_BENCH_EACH_TEXT(BM_ReadPlusIcu);
FILES_BENCH_EACH_TEXT(BM_LoadPeakMemory);
FILES_BENCH_EACH_TEXT(BM_SaveStringToFile);
BENCHMARK(BM_WriteBytes)->Unit(benchmark::kMillisecond);
