// The whole-file text decoder on arbitrary bytes: within the data and the output's room
// (AddressSanitizer), never longer than the byte count, the same text when the bytes arrive in
// two blocks, UTF-16 files unit for unit, and valid UTF-8 exactly as ICU converts it.
#include "FuzzCheck.h"
#include "Misc/TextDecoding.h"

#include <unicode/ustring.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// ICU's conversion when Bytes are valid UTF-8; false when it had to substitute anything. The two
// noncharacters that the engine's decoder replaces are replaced here too.
bool ConvertValidUtf8(const uint8* Bytes, SIZE_T Count, std::vector<TCHAR>& Out)
{
	Out.assign(Count + 1, 0);
	int32_t Length = 0;
	int32_t Substitutions = 0;
	UErrorCode Status = U_ZERO_ERROR;
	u_strFromUTF8WithSub(reinterpret_cast<UChar*>(Out.data()), static_cast<int32_t>(Out.size()), &Length,
	                     reinterpret_cast<const char*>(Bytes), static_cast<int32_t>(Count), u'?', &Substitutions,
	                     &Status);
	if (U_FAILURE(Status) || Substitutions != 0)
	{
		return false;
	}
	Out.resize(static_cast<SIZE_T>(Length));
	for (TCHAR& Unit : Out)
	{
		if (Unit == 0xFFFE || Unit == 0xFFFF)
		{
			Unit = u'?';
		}
	}
	return true;
}

// The UTF-8 decoder fed in two blocks split at Split, into an exactly sized buffer.
std::vector<TCHAR> DecodeInTwoBlocks(const uint8* Bytes, SIZE_T Count, SIZE_T Split)
{
	std::unique_ptr<TCHAR[]> Out(new TCHAR[Count]);
	SIZE_T Consumed = 0;
	SIZE_T Written = FTextDecoding::DecodeUtf8(Bytes, Split, Out.get(), false, Consumed);
	FUZZ_CHECK(Consumed <= Split && Split - Consumed <= 5, "a block left more than one sequence undecoded");
	FUZZ_CHECK(Written <= Consumed, "a block gave more characters than the bytes it consumed");
	SIZE_T Rest = 0;
	Written += FTextDecoding::DecodeUtf8(Bytes + Consumed, Count - Consumed, Out.get() + Written, true, Rest);
	FUZZ_CHECK(Rest == Count - Consumed, "the final block left bytes undecoded");
	FUZZ_CHECK(Written <= Count, "the text is longer than the byte count");
	return std::vector<TCHAR>(Out.get(), Out.get() + Written);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// An exactly sized copy, so that any read past the data is reported.
	std::unique_ptr<uint8[]> Bytes(new uint8[Size]);
	std::copy(Data, Data + Size, Bytes.get());

	FString Text;
	FTextDecoding::BytesToString(Bytes.get(), Size, Text);
	FUZZ_CHECK(static_cast<SIZE_T>(Text.Len()) <= Size, "the text is longer than the byte count");
	const std::vector<TCHAR> Decoded(*Text, *Text + Text.Len());

	int32 MarkerSize = 0;
	const ETextFileEncoding Encoding = FTextDecoding::DetectEncoding(Bytes.get(), static_cast<int64>(Size), MarkerSize);
	const uint8* Body = Bytes.get() + MarkerSize;
	const SIZE_T BodySize = Size - static_cast<SIZE_T>(MarkerSize);
	if (Encoding != ETextFileEncoding::Utf8)
	{
		FUZZ_CHECK(Decoded.size() == BodySize / 2, "a UTF-16 file lost or gained units");
		const bool bBigEndian = Encoding == ETextFileEncoding::Utf16BigEndian;
		for (SIZE_T Index = 0; Index < Decoded.size(); ++Index)
		{
			const TCHAR Unit = bBigEndian ? static_cast<TCHAR>(Body[2 * Index] << 8 | Body[2 * Index + 1])
			                              : static_cast<TCHAR>(Body[2 * Index + 1] << 8 | Body[2 * Index]);
			FUZZ_CHECK(Decoded[Index] == Unit, "a UTF-16 unit changed");
		}
		return 0;
	}

	const SIZE_T Split = BodySize == 0 ? 0 : Body[0] % (BodySize + 1);
	FUZZ_CHECK(DecodeInTwoBlocks(Body, BodySize, Split) == Decoded, "two blocks decode differently from one");

	std::vector<TCHAR> Expected;
	if (ConvertValidUtf8(Body, BodySize, Expected))
	{
		FUZZ_CHECK(Decoded == Expected, "valid UTF-8 decodes differently from ICU");
	}
	return 0;
}
