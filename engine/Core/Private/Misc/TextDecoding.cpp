#include "Misc/TextDecoding.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
constexpr TCHAR Replacement = u'?';

constexpr bool IsContinuation(uint8 Byte)
{
	return (Byte & 0xC0) == 0x80;
}

// The code of a three-byte form in the low 24 bits of Word, first byte lowest; unchecked.
constexpr uint32 ThreeByteCode(uint32 Word)
{
	return (Word & 0x0Fu) << 12 | (Word >> 2 & 0xFC0u) | (Word >> 16 & 0x3Fu);
}

// Not overlong, not a surrogate, neither U+FFFE nor U+FFFF.
constexpr bool IsThreeByteCode(uint32 Code)
{
	return (Code - 0x800u < 0xD000u) | (Code - 0xE000u < 0x1FFEu);
}

static_assert(std::endian::native == std::endian::little, "eight-byte loads read the first byte lowest");

// The length that a lead byte from C0 up announces, itself included.
constexpr SIZE_T AnnouncedLength(uint8 Lead)
{
	return Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : Lead < 0xF8 ? 4 : Lead < 0xFC ? 5 : 6;
}
} // namespace

ETextFileEncoding FTextDecoding::DetectEncoding(const uint8* Head, int64 TotalSize, int32& OutMarkerSize)
{
	OutMarkerSize = 0;
	if (TotalSize >= 2 && TotalSize % 2 == 0)
	{
		if (Head[0] == 0xFF && Head[1] == 0xFE)
		{
			OutMarkerSize = 2;
			return ETextFileEncoding::Utf16LittleEndian;
		}
		if (Head[0] == 0xFE && Head[1] == 0xFF)
		{
			OutMarkerSize = 2;
			return ETextFileEncoding::Utf16BigEndian;
		}
	}
	if (TotalSize >= 3 && Head[0] == 0xEF && Head[1] == 0xBB && Head[2] == 0xBF)
	{
		OutMarkerSize = 3;
	}
	return ETextFileEncoding::Utf8;
}

int64 FTextDecoding::MaxDecodedLength(ETextFileEncoding Encoding, int64 Count)
{
	return Encoding == ETextFileEncoding::Utf8 ? Count : Count / 2;
}

SIZE_T FTextDecoding::DecodeUtf8(const uint8* Bytes, SIZE_T Count, TCHAR* Out, bool bFinal, SIZE_T& OutConsumed)
{
	TCHAR* const OutStart = Out;
	SIZE_T In = 0;
	while (In < Count)
	{
#if defined(__SSE2__)
		// ASCII 16 bytes at a time. A block with other bytes in it still yields its ASCII start:
		// all 16 widened units are stored and the output moves on past the ASCII ones only, the rest
		// being overwritten next. Out never runs ahead of In, so the store stays within the room.
		const __m128i Zero = _mm_setzero_si128();
		while (In + 16 <= Count)
		{
			const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes + In));
			_mm_storeu_si128(reinterpret_cast<__m128i*>(Out), _mm_unpacklo_epi8(Block, Zero));
			_mm_storeu_si128(reinterpret_cast<__m128i*>(Out + 8), _mm_unpackhi_epi8(Block, Zero));
			const uint32 NonAscii = static_cast<uint32>(_mm_movemask_epi8(Block));
			if (NonAscii != 0)
			{
				const int AsciiCount = std::countr_zero(NonAscii);
				In += AsciiCount;
				Out += AsciiCount;
				break;
			}
			In += 16;
			Out += 16;
		}
#endif
		// Character by character through the other bytes, back to the blocks after an ASCII one.
		while (In < Count)
		{
			const uint8 Lead = Bytes[In];
			if (Lead < 0x80)
			{
				*Out++ = Lead;
				++In;
				break;
			}
			// The well-formed two- and three-byte characters of most non-ASCII text go straight through;
			// everything else, malformed input included, takes the general way below.
			if (Lead >= 0xC2 && Lead < 0xE0 && In + 2 <= Count && IsContinuation(Bytes[In + 1]))
			{
				*Out++ = static_cast<TCHAR>((Lead & 0x1Fu) << 6 | (Bytes[In + 1] & 0x3Fu));
				In += 2;
				continue;
			}
			if ((Lead & 0xF0) == 0xE0)
			{
				// Runs of them (CJK text) two at a time, from one eight-byte load.
				const SIZE_T RunStart = In;
				while (In + 8 <= Count)
				{
					uint64 Word;
					std::memcpy(&Word, Bytes + In, sizeof(Word));
					if ((Word & 0xC0C0F0C0C0F0ull) != 0x8080E08080E0ull)
					{
						break;
					}
					const uint32 First = ThreeByteCode(static_cast<uint32>(Word));
					const uint32 Second = ThreeByteCode(static_cast<uint32>(Word >> 24));
					if (!(IsThreeByteCode(First) & IsThreeByteCode(Second)))
					{
						break;
					}
					const uint32 Pair = First | Second << 16;
					std::memcpy(Out, &Pair, sizeof(Pair));
					Out += 2;
					In += 6;
				}
				if (In != RunStart)
				{
					continue;
				}
				if (In + 3 <= Count && IsContinuation(Bytes[In + 1]) && IsContinuation(Bytes[In + 2]))
				{
					const uint32 Code = ThreeByteCode(Lead | Bytes[In + 1] << 8 | Bytes[In + 2] << 16);
					if (IsThreeByteCode(Code))
					{
						*Out++ = static_cast<TCHAR>(Code);
						In += 3;
						continue;
					}
				}
			}
			if (Lead < 0xC0)
			{
				*Out++ = Replacement;
				++In;
				continue;
			}
			const SIZE_T Length = AnnouncedLength(Lead);
			if (In + Length > Count)
			{
				if (!bFinal)
				{
					OutConsumed = In;
					return static_cast<SIZE_T>(Out - OutStart);
				}
				*Out++ = Replacement;
				++In;
				continue;
			}
			SIZE_T Next = In + 1;
			while (Next < In + Length && IsContinuation(Bytes[Next]))
			{
				++Next;
			}
			if (Next < In + Length)
			{
				*Out++ = Replacement;
				In = Next;
				continue;
			}
			uint32 Code = 0;
			bool bValid = false;
			if (Length == 2)
			{
				Code = (Lead & 0x1Fu) << 6 | (Bytes[In + 1] & 0x3Fu);
				bValid = Code >= 0x80;
			}
			else if (Length == 3)
			{
				Code = (Lead & 0x0Fu) << 12 | (Bytes[In + 1] & 0x3Fu) << 6 | (Bytes[In + 2] & 0x3Fu);
				bValid = Code >= 0x800 && (Code < 0xD800 || Code > 0xDFFF) && Code < 0xFFFE;
			}
			else if (Length == 4)
			{
				Code = (Lead & 0x07u) << 18 | (Bytes[In + 1] & 0x3Fu) << 12 | (Bytes[In + 2] & 0x3Fu) << 6 |
				       (Bytes[In + 3] & 0x3Fu);
				bValid = Code >= 0x10000 && Code <= 0x10FFFF;
			}
			In += Length;
			if (!bValid)
			{
				*Out++ = Replacement;
			}
			else if (Code >= 0x10000)
			{
				*Out++ = static_cast<TCHAR>(0xD800 + ((Code - 0x10000) >> 10));
				*Out++ = static_cast<TCHAR>(0xDC00 + ((Code - 0x10000) & 0x3FF));
			}
			else
			{
				*Out++ = static_cast<TCHAR>(Code);
			}
		}
	}
	OutConsumed = In;
	return static_cast<SIZE_T>(Out - OutStart);
}

SIZE_T FTextDecoding::DecodeUtf16(const uint8* Bytes, SIZE_T Count, bool bBigEndian, TCHAR* Out)
{
	const SIZE_T Units = Count / 2;
	if (!bBigEndian && std::endian::native == std::endian::little)
	{
		std::memcpy(Out, Bytes, Units * sizeof(TCHAR));
		return Units;
	}
	const int High = bBigEndian ? 0 : 1;
	for (SIZE_T Index = 0; Index < Units; ++Index)
	{
		Out[Index] = static_cast<TCHAR>(Bytes[2 * Index + High] << 8 | Bytes[2 * Index + 1 - High]);
	}
	return Units;
}

void FTextDecoding::BytesToString(const uint8* Bytes, SIZE_T Count, FString& Result)
{
	int32 MarkerSize = 0;
	const ETextFileEncoding Encoding = FTextDecoding::DetectEncoding(Bytes, static_cast<int64>(Count), MarkerSize);
	const SIZE_T BodySize = Count < static_cast<SIZE_T>(MarkerSize) ? 0 : Count - MarkerSize;
	const int32 Capacity = static_cast<int32>(MaxDecodedLength(Encoding, static_cast<int64>(BodySize)));
	TCHAR* Out = Result.GetBufferForOverwrite(Capacity);
	if (Capacity == 0)
	{
		return;
	}
	SIZE_T Written = 0;
	if (Encoding == ETextFileEncoding::Utf8)
	{
		SIZE_T Consumed = 0;
		Written = DecodeUtf8(Bytes + MarkerSize, BodySize, Out, true, Consumed);
	}
	else
	{
		Written = DecodeUtf16(Bytes + MarkerSize, BodySize, Encoding == ETextFileEncoding::Utf16BigEndian, Out);
	}
	Result.SetLength(static_cast<int32>(Written));
}
