#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

#include <vector>

// Whether two values of one key stand for the same entry (see FConfigCacheIni::RegisterValueComparer).
using FConfigValueComparer = bool (*)(FStringView A, FStringView B);

// One [Section] of a configuration file: a multimap from key to value that keeps the order in
// which entries were added. Keys are names, so they compare ignoring letter case; values compare
// case-sensitively.
class CORE_API FConfigSection
{
public:
	struct FEntry
	{
		FName Key;
		FString Value;
	};

	// The value of the entry added last under Key; nullptr when the key has none.
	const FString* Find(FName Key) const;
	// Appends the values of every entry under Key, oldest first.
	void MultiFind(FName Key, std::vector<FString>& OutValues) const;

	// Always adds a new entry, even an identical one.
	void Add(FName Key, const FString& Value);
	// Adds the entry unless the key already holds an equal value: equal by Comparer, or the exact
	// text without one.
	void AddUnique(FName Key, const FString& Value, FConfigValueComparer Comparer = nullptr);
	// Makes Value the key's only entry, in the place of the key's first entry (at the end when new).
	void Set(FName Key, const FString& Value);
	// Removes every entry of the key.
	void Remove(FName Key);
	// Removes every entry of the key whose value is equal to Value, as AddUnique compares them.
	void Remove(FName Key, const FString& Value, FConfigValueComparer Comparer = nullptr);

	int32 Num() const { return static_cast<int32>(Entries.size()); }
	const std::vector<FEntry>& GetEntries() const { return Entries; }

private:
	std::vector<FEntry> Entries;
};
