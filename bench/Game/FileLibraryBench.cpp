#include "FileLoading.h"
#include "Misc/Paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

// The module's whole-file load and save of a 16 MiB file in a project folder of the benchmark's
// own, the page cache warm: what the content pays for one call.
namespace
{
constexpr int64 FileBytes = 16 * 1024 * 1024;

enum class EText
{
	SevenBit,
	Utf16,
};

// Made on first use: a project folder holding one file of each kind, removed at exit.
struct FBenchProject
{
	FBenchProject()
	{
		char Template[] = "/tmp/korvel-bench-XXXXXX";
		Root = mkdtemp(Template);
		std::ofstream(Root / "Bench.uproject") << "{\"FileVersion\":3,\"Modules\":[]}";
		FPaths::SetProjectFilePath(FString::FromUtf8((Root / "Bench.uproject").string()));

		// Lines of printable text, and the same with one accented letter per line, which makes the
		// save write UTF-16.
		std::string Line;
		std::u16string WideLine;
		for (char Char = ' '; Char < '~'; ++Char)
		{
			Line += Char;
			WideLine += static_cast<char16_t>(Char);
		}
		Line += '\n';
		WideLine += u"\u00E9\n";
		std::u16string Wide;
		while (SevenBit.Len() + static_cast<int32>(Line.size()) <= FileBytes)
		{
			SevenBit += FString(Line.c_str());
		}
		while (2 * (static_cast<int64>(Wide.size()) + static_cast<int64>(WideLine.size())) + 2 <= FileBytes)
		{
			Wide += WideLine;
		}
		Utf16 = FString(FStringView(Wide));
		UFileLoading::SaveStringToFile(FileName(EText::SevenBit), SevenBit);
		UFileLoading::SaveStringToFile(FileName(EText::Utf16), Utf16);
	}
	~FBenchProject()
	{
		std::error_code Ignored;
		std::filesystem::remove_all(Root, Ignored);
	}

	static FString FileName(EText Kind)
	{
		return Kind == EText::SevenBit ? TEXT("Saved/ascii.txt") : TEXT("Saved/wide.txt");
	}
	const FString& Text(EText Kind) const { return Kind == EText::SevenBit ? SevenBit : Utf16; }
	int64 Bytes(EText Kind) const
	{
		return static_cast<int64>(std::filesystem::file_size(Root / FileName(Kind).ToUtf8()));
	}

	std::filesystem::path Root;
	FString SevenBit;
	FString Utf16;
};

FBenchProject& Project()
{
	static FBenchProject Bench;
	return Bench;
}

void BM_LoadStringFromFile(benchmark::State& State, EText Kind)
{
	const FString FileName = FBenchProject::FileName(Kind);
	const int64 Bytes = Project().Bytes(Kind);
	for (auto _ : State)
	{
		FString Contents;
		benchmark::DoNotOptimize(UFileLoading::LoadStringFromFile(FileName, Contents));
		benchmark::DoNotOptimize(Contents.Len());
	}
	State.SetBytesProcessed(State.iterations() * Bytes);
}

void BM_SaveStringToFile(benchmark::State& State, EText Kind)
{
	const FString& Text = Project().Text(Kind);
	const int64 Bytes = Project().Bytes(Kind);
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(UFileLoading::SaveStringToFile(TEXT("Saved/out.txt"), Text));
	}
	State.SetBytesProcessed(State.iterations() * Bytes);
}
} // namespace

BENCHMARK_CAPTURE(BM_LoadStringFromFile, SevenBit, EText::SevenBit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadStringFromFile, Utf16, EText::Utf16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveStringToFile, SevenBit, EText::SevenBit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveStringToFile, Utf16, EText::Utf16)->Unit(benchmark::kMillisecond);
