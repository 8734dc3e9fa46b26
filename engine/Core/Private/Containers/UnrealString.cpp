/*
 * Implements a growable UTF-16 string: one owned heap buffer, its length Num and its capacity Max,
 * with one more unit allocated for the terminator. New contents go through GetBufferForOverwrite
 * or Append, and both rely on Grow for storage. Searches, cuts and case changes leave the original
 * as it was and return results or new strings. Two converters carry text to and from UTF-8, and
 * the free functions compare and hash without regard to case.
 */
#include "Containers/UnrealString.h"

#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"

#include <cstring>
#include <string>

namespace
{
int32 LengthOf(const TCHAR* Text)
{
	return Text ? static_cast<int32>(std::char_traits<TCHAR>::length(Text)) : 0;
}
} // namespace

FString::FString(const TCHAR* Text) : FString(LengthOf(Text), Text) {}

FString::FString(const ANSICHAR* Text)
{
	const int32 Count = Text ? static_cast<int32>(std::strlen(Text)) : 0;
	if (Count > 0)
	{
		TCHAR* Out = GetBufferForOverwrite(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Going through uint8 keeps high bytes positive where char is signed: byte 0xE9
			// becomes unit 0x00E9, not 0xFFE9.
			Out[Index] = static_cast<TCHAR>(static_cast<uint8>(Text[Index]));
		}
	}
}

FString::FString(FStringView Text) : FString(static_cast<int32>(Text.size()), Text.data()) {}

// Text is counted, not terminated, so embedded NULs are kept. It is not read when Count is zero or
// less, which lets the pointer constructor pass null on.
FString::FString(int32 Count, const TCHAR* Text)
{
	if (Count > 0)
	{
		std::memcpy(GetBufferForOverwrite(Count), Text, sizeof(TCHAR) * Count);
	}
}

FString::FString(const FString& Other) : FString(Other.View()) {}

FString::FString(FString&& Other) noexcept : Data(Other.Data), Num(Other.Num), Max(Other.Max)
{
	Other.Data = nullptr;
	Other.Num = 0;
	Other.Max = 0;
}

FString::~FString()
{
	FMemory::Free(Data);
}

FString& FString::operator=(const FString& Other)
{
	if (this != &Other)
	{
		// Keeps the present buffer when it is large enough; an empty Other frees it.
		Empty(Other.Num);
		Append(Other.View());
	}
	return *this;
}

FString& FString::operator=(FString&& Other) noexcept
{
	if (this != &Other)
	{
		FMemory::Free(Data);
		Data = Other.Data;
		Num = Other.Num;
		Max = Other.Max;
		Other.Data = nullptr;
		Other.Num = 0;
		Other.Max = 0;
	}
	return *this;
}

FString& FString::operator=(const TCHAR* Text)
{
	// Copying first lets Text point into this string's own buffer, which the move then frees.
	FString Copy(Text);
	return *this = std::move(Copy);
}

void FString::Grow(int32 MinCapacity)
{
	if (MinCapacity <= Max)
	{
		return;
	}
	// Capacity doubles from 8, so repeated appends copy rarely: a request for 20 on a string
	// without a buffer goes 8, 16, 32 and allocates 33 units. Above 0x3fffffff doubling would
	// overflow int32, so the exact request is taken.
	int32 NewMax = Max > 0 ? Max : 8;
	while (NewMax < MinCapacity)
	{
		NewMax = NewMax > 0x3fffffff ? MinCapacity : NewMax * 2;
	}
	// One more unit for the terminator.
	TCHAR* NewData = static_cast<TCHAR*>(FMemory::Malloc(sizeof(TCHAR) * (static_cast<SIZE_T>(NewMax) + 1)));
	checkf(NewData, "Out of memory while growing a string.");
	if (Num > 0)
	{
		std::memcpy(NewData, Data, sizeof(TCHAR) * Num);
	}
	NewData[Num] = 0;
	FMemory::Free(Data);
	Data = NewData;
	Max = NewMax;
}

void FString::Empty(int32 Slack)
{
	if (Slack <= 0)
	{
		FMemory::Free(Data);
		Data = nullptr;
		Max = 0;
		Num = 0;
		return;
	}
	Num = 0;
	Grow(Slack);
	Data[0] = 0;
}

void FString::Reserve(int32 Capacity)
{
	Grow(Capacity);
}

// Num and the terminator are set before the new text is there, so the caller must fill all Count
// units. Returns null, with the string emptied, for a Count of zero or less.
TCHAR* FString::GetBufferForOverwrite(int32 Count)
{
	if (Count <= 0)
	{
		Empty();
		return nullptr;
	}
	if (Count > Max)
	{
		// Nothing of the old content is kept, so skip the copy Grow would make.
		FMemory::Free(Data);
		Data = nullptr;
		Num = 0;
		Max = 0;
		Grow(Count);
	}
	Num = Count;
	Data[Num] = 0;
	return Data;
}

void FString::SetLength(int32 Count)
{
	check(Count >= 0 && Count <= Num);
	if (Count == 0)
	{
		Empty();
		return;
	}
	Num = Count;
	Data[Num] = 0;
}

FString& FString::Append(FStringView Text)
{
	const int32 Count = static_cast<int32>(Text.size());
	if (Count > 0)
	{
		Grow(Num + Count);
		std::memmove(Data + Num, Text.data(), sizeof(TCHAR) * Count);
		Num += Count;
		Data[Num] = 0;
	}
	return *this;
}

FString& FString::AppendChar(TCHAR Char)
{
	return Append(FStringView(&Char, 1));
}

bool FString::Equals(FStringView Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? View() == Other : EqualsIgnoreCase(View(), Other);
}

bool FString::StartsWith(FStringView Prefix, ESearchCase::Type SearchCase) const
{
	return Prefix.size() <= static_cast<SIZE_T>(Num) &&
	       FString(View().substr(0, Prefix.size())).Equals(Prefix, SearchCase);
}

bool FString::EndsWith(FStringView Suffix, ESearchCase::Type SearchCase) const
{
	// The size test must come first: with a longer Suffix the unsigned subtraction would wrap
	// round.
	return Suffix.size() <= static_cast<SIZE_T>(Num) &&
	       FString(View().substr(Num - Suffix.size())).Equals(Suffix, SearchCase);
}

int32 FString::Find(FStringView Needle, ESearchCase::Type SearchCase, int32 StartIndex) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		const SIZE_T Found = View().find(Needle, StartIndex < 0 ? 0 : StartIndex);
		return Found == FStringView::npos ? -1 : static_cast<int32>(Found);
	}
	// ToLower maps unit by unit and keeps the length, so an index found in the lowered copy is
	// valid in this string.
	const FString Lower = ToLower();
	const FString LowerNeedle = FString(Needle).ToLower();
	return Lower.Find(LowerNeedle.View(), ESearchCase::CaseSensitive, StartIndex);
}

FString FString::Left(int32 Count) const
{
	return Mid(0, Count);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Start < 0)
	{
		Start = 0;
	}
	if (Start >= Num || Count <= 0)
	{
		return FString();
	}
	// Comparing with what is left avoids adding Start and Count, which could overflow. On "hello",
	// Mid(3, 10) has 2 units available and returns "lo".
	const int32 Available = Num - Start;
	return FString(Count < Available ? Count : Available, Data + Start);
}

FString FString::RightChop(int32 Count) const
{
	return Mid(Count);
}

FString FString::ToLower() const
{
	FString Result(*this);
	for (int32 Index = 0; Index < Result.Num; ++Index)
	{
		Result.Data[Index] = FChar::ToLower(Result.Data[Index]);
	}
	return Result;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	for (int32 Index = 0; Index < Result.Num; ++Index)
	{
		Result.Data[Index] = FChar::ToUpper(Result.Data[Index]);
	}
	return Result;
}

FString FString::TrimStartAndEnd() const
{
	auto IsSpace = [](TCHAR C)
	{
		return C == u' ' || C == u'\t' || C == u'\r' || C == u'\n';
	};
	int32 Start = 0;
	int32 End = Num;
	while (Start < End && IsSpace(Data[Start]))
	{
		++Start;
	}
	while (End > Start && IsSpace(Data[End - 1]))
	{
		--End;
	}
	return Mid(Start, End - Start);
}

std::string FString::ToUtf8() const
{
	std::string Out;
	Out.reserve(static_cast<SIZE_T>(Num));
	for (int32 Index = 0; Index < Num; ++Index)
	{
		uint32 Code = Data[Index];
		// A high surrogate followed by a low one is a single code point: D83D DE00 gives 0x10000 +
		// 0xF400 + 0x200 = 0x1F600, written below as F0 9F 98 80. A surrogate without its partner
		// becomes U+FFFD.
		if (Code >= 0xD800 && Code <= 0xDBFF && Index + 1 < Num && Data[Index + 1] >= 0xDC00 &&
		    Data[Index + 1] <= 0xDFFF)
		{
			Code = 0x10000 + ((Code - 0xD800) << 10) + (Data[Index + 1] - 0xDC00);
			++Index;
		}
		else if (Code >= 0xD800 && Code <= 0xDFFF)
		{
			Code = 0xFFFD;
		}
		if (Code < 0x80)
		{
			Out += static_cast<char>(Code);
		}
		else if (Code < 0x800)
		{
			Out += static_cast<char>(0xC0 | (Code >> 6));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
		else if (Code < 0x10000)
		{
			Out += static_cast<char>(0xE0 | (Code >> 12));
			Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
		else
		{
			Out += static_cast<char>(0xF0 | (Code >> 18));
			Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
			Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
	}
	return Out;
}

FString FString::FromUtf8(std::string_view Text)
{
	// Malformed input becomes U+FFFD; this serves the host's command line, not file loading,
	// which has its own decoder with the file format's rules.
	FString Out;
	// Enough for the whole result: a sequence never yields more units than it has bytes, so the
	// appends below do not reallocate.
	Out.Reserve(static_cast<int32>(Text.size()));
	const auto* Bytes = reinterpret_cast<const uint8*>(Text.data());
	const SIZE_T Size = Text.size();
	SIZE_T Index = 0;
	while (Index < Size)
	{
		const uint8 Lead = Bytes[Index];
		// Number of continuation bytes the lead byte promises, or -1 when it cannot start a
		// sequence. C0 and C1 could only begin overlong forms, and leads above F4 would pass
		// U+10FFFF.
		int32 Extra = Lead < 0x80                    ? 0
		              : Lead >= 0xC2 && Lead <= 0xDF ? 1
		              : Lead >= 0xE0 && Lead <= 0xEF ? 2
		              : Lead >= 0xF0 && Lead <= 0xF4 ? 3
		                                             : -1;
		uint32 Code = Extra == 0 ? Lead : Extra == 1 ? Lead & 0x1F : Extra == 2 ? Lead & 0x0F : Lead & 0x07;
		bool bValid = Extra >= 0 && Index + Extra < Size;
		for (int32 Step = 1; bValid && Step <= Extra; ++Step)
		{
			const uint8 Next = Bytes[Index + Step];
			bValid = (Next & 0xC0) == 0x80;
			// Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
			Code = (Code << 6) | (Next & 0x3F);
		}
		// Rejects overlong forms, surrogates and values above U+10FFFF, which well-formed lead and
		// continuation bytes can still spell: E0 80 80 decodes to 0, ED A0 80 to D800.
		if (bValid && ((Extra == 2 && (Code < 0x800 || (Code >= 0xD800 && Code <= 0xDFFF))) ||
		               (Extra == 3 && (Code < 0x10000 || Code > 0x10FFFF))))
		{
			bValid = false;
		}
		if (!bValid)
		{
			Out.AppendChar(0xFFFD);
			// Moves on by one byte only, so a good sequence right after a broken one is kept: E2
			// 82 41 gives two U+FFFD and then "A".
			++Index;
			continue;
		}
		if (Code >= 0x10000)
		{
			Out.AppendChar(static_cast<TCHAR>(0xD800 + ((Code - 0x10000) >> 10)));
			Out.AppendChar(static_cast<TCHAR>(0xDC00 + ((Code - 0x10000) & 0x3FF)));
		}
		else
		{
			Out.AppendChar(static_cast<TCHAR>(Code));
		}
		Index += static_cast<SIZE_T>(Extra) + 1;
	}
	return Out;
}

bool EqualsIgnoreCase(FStringView A, FStringView B)
{
	if (A.size() != B.size())
	{
		return false;
	}
	for (SIZE_T Index = 0; Index < A.size(); ++Index)
	{
		if (FChar::ToLower(A[Index]) != FChar::ToLower(B[Index]))
		{
			return false;
		}
	}
	return true;
}

// Strings that EqualsIgnoreCase matches must hash alike, so both fold units with FChar::ToLower;
// change them together.
uint32 GetTypeHash(const FString& Text)
{
	// FNV-1a over the lower-cased units.
	uint32 Hash = 2166136261u;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		Hash = (Hash ^ FChar::ToLower(Text[Index])) * 16777619u;
	}
	return Hash;
}
