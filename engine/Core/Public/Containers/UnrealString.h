#pragma once

#include "CoreTypes.h"

#include <string_view>
#include <utility>

using FStringView = std::u16string_view;

// The engine's dynamic string: 16-bit units, always terminated. An empty string owns no storage
// and dereferences to the empty text. Comparison with == ignores letter case, as the engine's
// does; Equals takes the case rule explicitly.
class CORE_API FString
{
public:
	FString() = default;
	FString(const TCHAR* Text);
	FString(const ANSICHAR* Text);
	FString(FStringView Text);
	FString(int32 Count, const TCHAR* Text);
	FString(const FString& Other);
	FString(FString&& Other) noexcept;
	~FString();

	FString& operator=(const FString& Other);
	FString& operator=(FString&& Other) noexcept;
	FString& operator=(const TCHAR* Text);

	// The terminated text; never null.
	const TCHAR* operator*() const { return Num > 0 ? Data : TEXT(""); }
	int32 Len() const { return Num; }
	bool IsEmpty() const { return Num == 0; }
	FStringView View() const { return FStringView(**this, static_cast<SIZE_T>(Num)); }
	operator FStringView() const { return View(); }

	TCHAR& operator[](int32 Index) { return Data[Index]; }
	TCHAR operator[](int32 Index) const { return Data[Index]; }

	// Drops the content; Slack keeps room for that many units.
	void Empty(int32 Slack = 0);
	void Reserve(int32 Capacity);

	// Makes the string Count units long with undefined content and returns its storage, so that
	// a decoder can write straight into it. Shrink with SetLength afterwards if fewer were needed.
	TCHAR* GetBufferForOverwrite(int32 Count);
	void SetLength(int32 Count);

	FString& Append(FStringView Text);
	FString& AppendChar(TCHAR Char);
	FString& operator+=(FStringView Text) { return Append(Text); }
	FString& operator+=(const FString& Text) { return Append(Text.View()); }
	FString& operator+=(const TCHAR* Text) { return Append(FStringView(Text)); }
	FString& operator+=(TCHAR Char) { return AppendChar(Char); }

	bool Equals(FStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	bool StartsWith(FStringView Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(FStringView Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	// Index of the first occurrence, or -1.
	int32 Find(FStringView Needle, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, int32 StartIndex = 0) const;
	bool Contains(FStringView Needle, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Find(Needle, SearchCase) >= 0;
	}

	FString Left(int32 Count) const;
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	FString RightChop(int32 Count) const;
	FString ToLower() const;
	FString ToUpper() const;
	FString TrimStartAndEnd() const;

	// The text as UTF-8; unpaired surrogates become U+FFFD.
	std::string ToUtf8() const;
	static FString FromUtf8(std::string_view Text);

	friend FString operator+(const FString& A, FStringView B)
	{
		FString Result(A);
		Result.Append(B);
		return Result;
	}
	friend FString operator+(const FString& A, const FString& B) { return A + B.View(); }
	friend FString operator+(const FString& A, const TCHAR* B) { return A + FStringView(B); }
	friend FString operator+(const TCHAR* A, const FString& B) { return FString(A) + B.View(); }

	friend bool operator==(const FString& A, const FString& B) { return A.Equals(B.View(), ESearchCase::IgnoreCase); }
	friend bool operator==(const FString& A, const TCHAR* B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
	friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }

private:
	void Grow(int32 MinCapacity);

	TCHAR* Data = nullptr;
	int32 Num = 0;
	int32 Max = 0;
};

namespace FChar
{
constexpr TCHAR ToLower(TCHAR C)
{
	return C >= u'A' && C <= u'Z' ? static_cast<TCHAR>(C + (u'a' - u'A')) : C;
}
constexpr TCHAR ToUpper(TCHAR C)
{
	return C >= u'a' && C <= u'z' ? static_cast<TCHAR>(C - (u'a' - u'A')) : C;
}
} // namespace FChar

// Case-insensitive comparison of two texts (letters A-Z only, as the engine's names do).
CORE_API bool EqualsIgnoreCase(FStringView A, FStringView B);

// Case-insensitive hash, so that equal names in any case hash alike.
CORE_API uint32 GetTypeHash(const FString& Text);
