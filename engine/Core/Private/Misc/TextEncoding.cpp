#include "Misc/TextEncoding.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
constexpr uint8 ToAnsiChar(TCHAR Char)
{
	return Char > 0x7F ? uint8('?') : static_cast<uint8>(Char);
}
} // namespace

bool FTextEncoding::IsAscii(const TCHAR* Text, SIZE_T Count)
{
	// Blocks without an early exit inside, so that the compiler can vectorise them.
	constexpr SIZE_T BlockSize = 4096;
	for (SIZE_T Start = 0; Start < Count; Start += BlockSize)
	{
		const SIZE_T End = Count - Start < BlockSize ? Count : Start + BlockSize;
		TCHAR Bits = 0;
		for (SIZE_T Index = Start; Index < End; ++Index)
		{
			Bits |= Text[Index];
		}
		if (Bits > 0x7F)
		{
			return false;
		}
	}
	return true;
}

void FTextEncoding::ToAnsi(const TCHAR* Text, SIZE_T Count, uint8* Out)
{
	SIZE_T Index = 0;
#if defined(__SSE2__)
	// Sixteen characters at a time while they are 7-bit, one by one in a block that is not.
	const __m128i High = _mm_set1_epi16(static_cast<short>(0xFF80));
	for (; Index + 16 <= Count; Index += 16)
	{
		const __m128i First = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + Index));
		const __m128i Second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + Index + 8));
		const __m128i Beyond = _mm_and_si128(_mm_or_si128(First, Second), High);
		if (_mm_movemask_epi8(_mm_cmpeq_epi16(Beyond, _mm_setzero_si128())) == 0xFFFF)
		{
			_mm_storeu_si128(reinterpret_cast<__m128i*>(Out + Index), _mm_packus_epi16(First, Second));
			continue;
		}
		for (SIZE_T Offset = 0; Offset < 16; ++Offset)
		{
			Out[Index + Offset] = ToAnsiChar(Text[Index + Offset]);
		}
	}
#endif
	for (; Index < Count; ++Index)
	{
		Out[Index] = ToAnsiChar(Text[Index]);
	}
}

SIZE_T FTextEncoding::ToUtf8(const TCHAR* Text, SIZE_T Count, uint8* Out)
{
	uint8* const OutStart = Out;
	for (SIZE_T Index = 0; Index < Count; ++Index)
	{
		uint32 Code = Text[Index];
		if (Code >= 0xD800 && Code <= 0xDFFF)
		{
			const bool bPair =
			    Code <= 0xDBFF && Index + 1 < Count && Text[Index + 1] >= 0xDC00 && Text[Index + 1] <= 0xDFFF;
			if (!bPair)
			{
				*Out++ = '?';
				continue;
			}
			Code = 0x10000 + ((Code - 0xD800) << 10) + (Text[++Index] - 0xDC00);
		}
		if (Code < 0x80)
		{
			*Out++ = static_cast<uint8>(Code);
		}
		else if (Code < 0x800)
		{
			*Out++ = static_cast<uint8>(0xC0 | Code >> 6);
			*Out++ = static_cast<uint8>(0x80 | (Code & 0x3F));
		}
		else if (Code < 0x10000)
		{
			*Out++ = static_cast<uint8>(0xE0 | Code >> 12);
			*Out++ = static_cast<uint8>(0x80 | (Code >> 6 & 0x3F));
			*Out++ = static_cast<uint8>(0x80 | (Code & 0x3F));
		}
		else
		{
			*Out++ = static_cast<uint8>(0xF0 | Code >> 18);
			*Out++ = static_cast<uint8>(0x80 | (Code >> 12 & 0x3F));
			*Out++ = static_cast<uint8>(0x80 | (Code >> 6 & 0x3F));
			*Out++ = static_cast<uint8>(0x80 | (Code & 0x3F));
		}
	}
	return static_cast<SIZE_T>(Out - OutStart);
}
