#include "Misc/ConfigSection.h"

#include <algorithm>

namespace
{
bool AreEqualValues(const FString& Stored, const FString& Value, FConfigValueComparer Comparer)
{
	return Comparer ? Comparer(Stored.View(), Value.View()) : Stored.Equals(Value);
}
} // namespace

const FString* FConfigSection::Find(FName Key) const
{
	for (auto Entry = Entries.rbegin(); Entry != Entries.rend(); ++Entry)
	{
		if (Entry->Key == Key)
		{
			return &Entry->Value;
		}
	}
	return nullptr;
}

void FConfigSection::MultiFind(FName Key, std::vector<FString>& OutValues) const
{
	for (const FEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			OutValues.push_back(Entry.Value);
		}
	}
}

void FConfigSection::Add(FName Key, const FString& Value)
{
	Entries.push_back({Key, Value});
}

void FConfigSection::AddUnique(FName Key, const FString& Value, FConfigValueComparer Comparer)
{
	const bool bPresent = std::any_of(Entries.begin(), Entries.end(),
	                                  [&](const FEntry& Entry)
	                                  { return Entry.Key == Key && AreEqualValues(Entry.Value, Value, Comparer); });
	if (!bPresent)
	{
		Add(Key, Value);
	}
}

void FConfigSection::Set(FName Key, const FString& Value)
{
	const auto First =
	    std::find_if(Entries.begin(), Entries.end(), [Key](const FEntry& Entry) { return Entry.Key == Key; });
	if (First == Entries.end())
	{
		Add(Key, Value);
		return;
	}
	First->Value = Value;
	Entries.erase(std::remove_if(First + 1, Entries.end(), [Key](const FEntry& Entry) { return Entry.Key == Key; }),
	              Entries.end());
}

void FConfigSection::Remove(FName Key)
{
	std::erase_if(Entries, [Key](const FEntry& Entry) { return Entry.Key == Key; });
}

void FConfigSection::Remove(FName Key, const FString& Value, FConfigValueComparer Comparer)
{
	std::erase_if(Entries, [&](const FEntry& Entry)
	              { return Entry.Key == Key && AreEqualValues(Entry.Value, Value, Comparer); });
}
