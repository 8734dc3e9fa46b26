// The configuration reader on arbitrary file bytes, decoded as the loader decodes a file. Every
// section header of the text opens a section that can be found again, entries never span lines,
// keys are trimmed and never empty, and the same text always gives the same configuration.
#include "FuzzCheck.h"
#include "Misc/ConfigFile.h"
#include "Misc/TextDecoding.h"

#include <cstdint>
#include <vector>

namespace
{
bool IsBlank(TCHAR Char)
{
	return Char == u' ' || Char == u'\t';
}

FStringView TrimBlanks(FStringView Text)
{
	while (!Text.empty() && IsBlank(Text.front()))
	{
		Text.remove_prefix(1);
	}
	while (!Text.empty() && IsBlank(Text.back()))
	{
		Text.remove_suffix(1);
	}
	return Text;
}

bool HasLineEnd(FStringView Text)
{
	return Text.find_first_of(u"\r\n") != FStringView::npos;
}

// The names between the brackets of the text's section headers.
std::vector<FStringView> SectionNames(FStringView Text)
{
	std::vector<FStringView> Names;
	while (!Text.empty())
	{
		const SIZE_T End = Text.find_first_of(u"\r\n");
		const FStringView Line = TrimBlanks(Text.substr(0, End));
		Text.remove_prefix(End == FStringView::npos ? Text.size() : End + 1);
		if (Line.size() >= 2 && Line.front() == u'[' && Line.back() == u']')
		{
			Names.push_back(TrimBlanks(Line.substr(1, Line.size() - 2)));
		}
	}
	return Names;
}

bool SameEntries(const FConfigSection& A, const FConfigSection& B)
{
	if (A.Num() != B.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < A.Num(); ++Index)
	{
		const FConfigSection::FEntry& Left = A.GetEntries()[Index];
		const FConfigSection::FEntry& Right = B.GetEntries()[Index];
		if (Left.Key != Right.Key || !Left.Value.Equals(Right.Value))
		{
			return false;
		}
	}
	return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FString Text;
	FTextDecoding::BytesToString(Data, Size, Text);

	FConfigFile Config;
	Config.ProcessInputFileContents(Text.View());
	FConfigFile Again;
	Again.ProcessInputFileContents(Text.View());
	FUZZ_CHECK(Config.NumSections() == Again.NumSections(), "the same text gave another number of sections");

	FStringView Contents = Text.View();
	if (!Contents.empty() && Contents.front() == u'\xFEFF')
	{
		Contents.remove_prefix(1);
	}
	const std::vector<FStringView> Names = SectionNames(Contents);
	FUZZ_CHECK(static_cast<SIZE_T>(Config.NumSections()) <= Names.size(), "a section without a header");
	for (FStringView Name : Names)
	{
		const FConfigSection* Section = Config.FindSection(Name);
		FUZZ_CHECK(Section != nullptr, "a section header opened no section");
		FUZZ_CHECK(SameEntries(*Section, *Again.FindSection(Name)), "the same text gave other entries");
		for (const FConfigSection::FEntry& Entry : Section->GetEntries())
		{
			const FStringView Key = Entry.Key.GetPlainView();
			FUZZ_CHECK(!Key.empty() && TrimBlanks(Key) == Key, "an empty or untrimmed key");
			FUZZ_CHECK(!HasLineEnd(Key) && !HasLineEnd(Entry.Value.View()), "an entry spans lines");
			FUZZ_CHECK(Section->Find(Entry.Key) != nullptr, "an entry is not found by its key");
		}
	}
	return 0;
}
