#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <functional>

enum EFindName
{
	// Only look the name up; an unknown name gives NAME_None.
	FNAME_Find,
	// Enter the name into the table when it is new.
	FNAME_Add,
};

enum EName
{
	NAME_None = 0,
};

// An interned, case-insensitive name. Every distinct text (letter case ignored) has one entry in
// the global name table, which keeps the spelling it was first added with; names compare and
// hash by their index. Index 0 is "None", which the empty text also gives.
class CORE_API FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName) {}
	FName(FStringView Name, EFindName FindType = FNAME_Add);
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(Name.View(), FindType) {}

	int32 GetComparisonIndex() const { return Index; }
	bool IsNone() const { return Index == 0; }

	// The spelling the name was first added with; the view stays valid for the program's life.
	FStringView GetPlainView() const;
	FString ToString() const { return FString(GetPlainView()); }

	bool operator==(FName Other) const { return Index == Other.Index; }
	bool operator!=(FName Other) const { return Index != Other.Index; }
	bool operator<(FName Other) const { return Index < Other.Index; }
	bool operator==(FStringView Other) const { return EqualsIgnoreCase(GetPlainView(), Other); }

	// Number of entries in the name table, "None" included.
	static int32 GetNameTableSize();

private:
	int32 Index = 0;
};

inline uint32 GetTypeHash(FName Name)
{
	return static_cast<uint32>(Name.GetComparisonIndex());
}

template <>
struct std::hash<FName>
{
	SIZE_T operator()(FName Name) const noexcept { return static_cast<SIZE_T>(Name.GetComparisonIndex()); }
};
