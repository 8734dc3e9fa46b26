// Save then load of arbitrary text without NUL through the file layer, in each encoding the saver
// offers. The first byte picks the encoding (low three bits) and, when the next three bits are
// all set, a run of 7-bit characters put in front so that the text meets the end of the loader's
// first 256 KiB block; the rest are the text's 16-bit units (little-endian pairs). What comes back is the text itself
// where the encoding holds every unit, and otherwise exactly what the encoding's rules make of it.
#include "FuzzCheck.h"
#include "Misc/FileHelper.h"

#include <algorithm>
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
	const uint8 Mode = Data[0];
	const EEncodingOptions Encoding = Encodings[(Mode & 7) % std::size(Encodings)];
	FString Units;
	for (size_t Index = 1; Index + 1 < Size; Index += 2)
	{
		const TCHAR Unit = static_cast<TCHAR>(Data[Index] | Data[Index + 1] << 8);
		if (Unit != 0)
		{
			Units += Unit;
		}
	}
	// The run in front is 7-bit, so every encoding keeps it as it is and only the units need
	// working out; with its last character in front of them, so that what starts the file is the
	// same for the expectation as for the loader.
	const int32 PadLength = (Mode & 0x38) == 0x38 ? 256 * 1024 - 8 : 0;
	FString Text;
	TCHAR* const Pad = Text.GetBufferForOverwrite(PadLength + Units.Len());
	std::fill(Pad, Pad + PadLength, u'a');
	std::copy(*Units, *Units + Units.Len(), Pad + PadLength);
	const FString Kept = PadLength == 0 ? Expected(Units, Encoding) : Expected(FString(TEXT("a")) + Units, Encoding);

	FUZZ_CHECK(FFileHelper::SaveStringToFile(Text.View(), *FilePath, Encoding), "the save failed");
	FString Loaded(TEXT("text from before the load"));
	FUZZ_CHECK(FFileHelper::LoadFileToString(Loaded, *FilePath), "the load failed");
	const FStringView Back = Loaded.View();
	const int32 Front = PadLength == 0 ? 0 : PadLength - 1;
	FUZZ_CHECK(Back.size() == static_cast<SIZE_T>(Front + Kept.Len()) &&
	               Back.find_first_not_of(u'a') >= static_cast<SIZE_T>(Front) && Back.substr(Front) == Kept.View(),
	           "the loaded text differs from the saved one");
	return 0;
}
