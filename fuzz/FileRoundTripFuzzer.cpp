// Save then load of arbitrary text without NUL through the file layer, in each encoding the saver
// offers. The first byte picks the encoding, the rest are the text's 16-bit units (little-endian
// pairs). What comes back is the text itself where the encoding holds every unit, and otherwise
// exactly what the encoding's rules make of it.
#include "FuzzCheck.h"
#include "Misc/FileHelper.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
std::string Folder;
FString FilePath;

void RemoveFolder()
{
	std::error_code Error;
	std::filesystem::remove_all(Folder, Error);
}

bool IsLead(TCHAR Unit)
{
	return Unit >= 0xD800 && Unit <= 0xDBFF;
}

bool IsTrail(TCHAR Unit)
{
	return Unit >= 0xDC00 && Unit <= 0xDFFF;
}

// What the encoding keeps of Text when it is saved and loaded again.
FString Expected(const FString& Text, EEncodingOptions Encoding)
{
	FString Result;
	const int32 Count = Text.Len();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const TCHAR Unit = Text[Index];
		if (Encoding == EEncodingOptions::ForceAnsi)
		{
			Result += Unit > 0x7F ? u'?' : Unit;
		}
		else if (Encoding == EEncodingOptions::ForceUTF8 || Encoding == EEncodingOptions::ForceUTF8WithoutBOM)
		{
			if (IsLead(Unit) && Index + 1 < Count && IsTrail(Text[Index + 1]))
			{
				Result += Unit;
				Result += Text[++Index];
			}
			else
			{
				// UTF-8 has no form for a lone surrogate; the loader refuses the two noncharacters.
				Result += IsLead(Unit) || IsTrail(Unit) || Unit >= 0xFFFE ? u'?' : Unit;
			}
		}
		else
		{
			Result += Unit;
		}
	}
	// Without a marker of its own, a text that starts with U+FEFF is read as having a marker.
	if (Encoding == EEncodingOptions::ForceUTF8WithoutBOM && !Result.IsEmpty() && Result[0] == 0xFEFF)
	{
		return Result.RightChop(1);
	}
	return Result;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	std::string Template = (std::filesystem::temp_directory_path() / "korvel-fuzz-XXXXXX").string();
	if (!::mkdtemp(Template.data()))
	{
		std::perror("mkdtemp");
		std::abort();
	}
	Folder = Template;
	FilePath = FString::FromUtf8(Folder + "/Saved/RoundTrip.txt");
	std::atexit(RemoveFolder);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size == 0)
	{
		return 0;
	}
	constexpr EEncodingOptions Encodings[] = {EEncodingOptions::AutoDetect, EEncodingOptions::ForceAnsi,
	                                          EEncodingOptions::ForceUnicode, EEncodingOptions::ForceUTF8,
	                                          EEncodingOptions::ForceUTF8WithoutBOM};
	const EEncodingOptions Encoding = Encodings[Data[0] % std::size(Encodings)];
	FString Text;
	for (size_t Index = 1; Index + 1 < Size; Index += 2)
	{
		const TCHAR Unit = static_cast<TCHAR>(Data[Index] | Data[Index + 1] << 8);
		if (Unit != 0)
		{
			Text += Unit;
		}
	}

	FUZZ_CHECK(FFileHelper::SaveStringToFile(Text.View(), *FilePath, Encoding), "the save failed");
	FString Loaded(TEXT("text from before the load"));
	FUZZ_CHECK(FFileHelper::LoadFileToString(Loaded, *FilePath), "the load failed");
	FUZZ_CHECK(Loaded.Equals(Expected(Text, Encoding).View()), "the loaded text differs from the saved one");
	return 0;
}
