/*
 * Builds the benchmark texts, writes each to a file in a temporary folder and decodes it to an
 * FString, all on the first request for its kind. GetBenchText keeps the results in static slots,
 * so later calls are cheap and the references stay good until exit. The random generators have
 * fixed seeds, so a given size yields the same bytes in every run.
 */
#include "BenchTexts.h"

#include "Misc/TextDecoding.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace
{
SIZE_T TextSize()
{
	const char* Mebibytes = std::getenv("KORVEL_BENCH_TEXT_MIB");
	// Unset or empty means 64, which gives 67108864 bytes. The cast comes before the
	// multiplication, since 2048 * 1024 * 1024 would already overflow an int.
	return static_cast<SIZE_T>(Mebibytes && *Mebibytes ? std::atoi(Mebibytes) : 64) * 1024 * 1024;
}

// Removed when the benchmarks end.
struct FBenchFolder
{
	FBenchFolder()
	{
		// mkdtemp replaces the six X characters in place, so it needs a writable string of its
		// own.
		std::string Template = (std::filesystem::temp_directory_path() / "korvel-files-bench-XXXXXX").string();
		if (::mkdtemp(Template.data()))
		{
			Path = Template;
		}
	}
	~FBenchFolder() { std::filesystem::remove_all(Path); }

	std::string Path;
};

FBenchFolder& Folder()
{
	// Created by the first call and destroyed at exit, which removes the folder and the files in
	// it.
	static FBenchFolder Instance;
	return Instance;
}

// Words with a space or punctuation after each and a line break every seventy-odd bytes, as
// prose files have.
std::string MakeProse(const std::vector<std::string>& Words, SIZE_T Size, uint32 Seed)
{
	std::mt19937 Random(Seed);
	std::string Out;
	// The loop stops only after a whole word and its separator, so the text can run past Size; the
	// extra 64 bytes spare a reallocation for that.
	Out.reserve(Size + 64);
	SIZE_T LineStart = 0;
	while (Out.size() < Size)
	{
		Out += Words[Random() % Words.size()];
		const uint32 Roll = Random() % 16;
		Out += Roll == 0 ? ". " : Roll == 1 ? ", " : " ";
		if (Out.size() - LineStart > 72)
		{
			// Every separator ends in a space, so only that space is replaced and a full stop or
			// comma before it stays.
			Out.back() = '\n';
			LineStart = Out.size();
		}
	}
	// Cuts by bytes, so the mixed text can end in the middle of a multi-byte character.
	Out.resize(Size);
	return Out;
}

std::string MakeCjk(SIZE_T Size)
{
	std::mt19937 Random(3);
	std::u16string Chars;
	// Common ideographs, the full stop and comma of CJK text, a line break every forty characters.
	for (SIZE_T Index = 0; Chars.size() * 3 < Size; ++Index)
	{
		const uint32 Roll = Random() % 24;
		// The line break is tested first, at indexes 39, 79 and so on. The ideographs run from
		// 0x4E00 to 0x9DFF, below the surrogates, so each is one UTF-16 unit and three bytes of
		// UTF-8.
		Chars += Index % 40 == 39 ? u'\n'
		         : Roll == 0      ? u'\u3002'
		         : Roll == 1      ? u'\uFF0C'
		                          : static_cast<TCHAR>(0x4E00 + Random() % 0x5000);
	}
	std::string Out = FString(Chars).ToUtf8();
	Out.resize(Size);
	return Out;
}

std::string MakeRandomBytes(SIZE_T Size)
{
	std::mt19937 Random(4);
	std::string Out(Size, '\0');
	for (char& Byte : Out)
	{
		Byte = static_cast<char>(Random());
	}
	// Not a byte-order mark, so the bytes go through the UTF-8 decoder.
	Out[0] = 'R';
	return Out;
}

std::string MakeBytes(EBenchText Kind, SIZE_T Size)
{
	switch (Kind)
	{
		case EBenchText::AsciiProse:
			return MakeProse({"the",   "of",   "and",  "a",     "to",    "in",      "is",     "you",   "that",
			                  "it",    "he",   "was",  "for",   "on",    "are",     "as",     "with",  "his",
			                  "they",  "at",   "be",   "this",  "have",  "from",    "or",     "one",   "had",
			                  "by",    "word", "but",  "not",   "what",  "all",     "were",   "we",    "when",
			                  "house", "Tom",  "road", "water", "river", "morning", "window", "stone", "evening"},
			                 Size, 1);
		case EBenchText::MixedEuropean:
			return MakeProse({"the",     "und",    "le",       "la",       "de",    "der",   "die",    "et",
			                  "est",     "ist",    "nicht",    "avec",     "pour",  "dans",  "mit",    "und",
			                  "été",     "déjà",   "français", "première", "très",  "où",    "über",   "für",
			                  "Straße",  "Größe",  "schön",    "mädchen",  "niño",  "señor", "año",    "también",
			                  "żółć",    "łódź",   "część",    "zażółcić", "naïve", "œuvre", "garçon", "Ærø",
			                  "morning", "window", "stone",    "evening",  "river", "water", "road",   "house"},
			                 Size, 2);
		case EBenchText::Cjk:
			return MakeCjk(Size);
		case EBenchText::RandomBytes:
			// Leaves the switch for the return below it, which also gives the function a result on
			// every path.
			break;
	}
	return MakeRandomBytes(Size);
}

FBenchText MakeBenchText(EBenchText Kind)
{
	// Indexed by the enum's value, so the order has to follow EBenchText.
	static const char* const Names[] = {"ascii", "mixed", "cjk", "random"};
	FBenchText Text;
	Text.Bytes = MakeBytes(Kind, TextSize());
	Text.Path = BenchPath(std::string(Names[static_cast<int>(Kind)]) + ".txt");
	Text.FilePath = FString::FromUtf8(Text.Path);
	// The stream is a temporary, closed at the end of this statement, so the file is complete
	// before a benchmark opens it.
	std::ofstream(Text.Path, std::ios::binary)
	    .write(Text.Bytes.data(), static_cast<std::streamsize>(Text.Bytes.size()));
	FTextDecoding::BytesToString(reinterpret_cast<const uint8*>(Text.Bytes.data()), Text.Bytes.size(), Text.Text);
	return Text;
}
} // namespace

const FBenchText& GetBenchText(EBenchText Kind)
{
	// One slot per EBenchText value; a new kind needs both arrays enlarged and a name added in
	// MakeBenchText.
	static FBenchText Texts[4];
	static bool bMade[4] = {};
	const int Index = static_cast<int>(Kind);
	if (!bMade[Index])
	{
		Texts[Index] = MakeBenchText(Kind);
		bMade[Index] = true;
	}
	return Texts[Index];
}

std::string BenchPath(const std::string& Name)
{
	return Folder().Path + "/" + Name;
}
