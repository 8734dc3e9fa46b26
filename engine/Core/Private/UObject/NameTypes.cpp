#include "UObject/NameTypes.h"

#include "Misc/AssertionMacros.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
struct FNameEntry
{
	uint32 Hash;
	FString Text;
};

uint32 HashIgnoreCase(FStringView Text)
{
	uint32 Hash = 2166136261u;
	for (TCHAR Char : Text)
	{
		Hash = (Hash ^ FChar::ToLower(Char)) * 16777619u;
	}
	// Spread the low bits, which choose the shard and the slot.
	Hash ^= Hash >> 15;
	Hash *= 0x2c1b3c6du;
	Hash ^= Hash >> 12;
	return Hash;
}

// The global name table. Entries live in fixed chunks that never move, so a name's text can be
// read by index without a lock; the lookup from text to index is split into shards, each an
// open-addressed table under its own mutex, so threads creating names rarely wait on each other.
class FNamePool
{
public:
	static constexpr int32 ChunkBits = 16;
	static constexpr int32 ChunkSize = 1 << ChunkBits;
	static constexpr int32 MaxChunks = 1 << 14;
	static constexpr int32 ShardCount = 64;

	FNamePool() { FindOrAdd(u"None", FNAME_Add); }

	// Created on first use, so names can be made from any static initialiser.
	static FNamePool& Get()
	{
		static FNamePool Pool;
		return Pool;
	}

	int32 FindOrAdd(FStringView Text, EFindName FindType)
	{
		const uint32 Hash = HashIgnoreCase(Text);
		FShard& Shard = Shards[Hash % ShardCount];
		std::lock_guard Lock(Shard.Mutex);
		if (!Shard.Slots.empty())
		{
			const SIZE_T Mask = Shard.Slots.size() - 1;
			for (SIZE_T Slot = (Hash / ShardCount) & Mask;; Slot = (Slot + 1) & Mask)
			{
				const int32 Found = Shard.Slots[Slot];
				if (Found < 0)
				{
					break;
				}
				const FNameEntry& Entry = EntryAt(Found);
				if (Entry.Hash == Hash && EqualsIgnoreCase(Entry.Text.View(), Text))
				{
					return Found;
				}
			}
		}
		if (FindType == FNAME_Find)
		{
			return -1;
		}
		const int32 NewIndex = Store(Hash, Text);
		Insert(Shard, Hash, NewIndex);
		return NewIndex;
	}

	const FNameEntry& EntryAt(int32 Index) const
	{
		return Chunks[Index >> ChunkBits].load(std::memory_order_acquire)[Index & (ChunkSize - 1)];
	}

	int32 Num() const { return NumEntries.load(std::memory_order_acquire); }

private:
	struct FShard
	{
		std::mutex Mutex;
		std::vector<int32> Slots;
		SIZE_T Used = 0;
	};

	int32 Store(uint32 Hash, FStringView Text)
	{
		std::lock_guard Lock(StoreMutex);
		const int32 Index = NumEntries.load(std::memory_order_relaxed);
		const int32 Chunk = Index >> ChunkBits;
		checkf(Chunk < MaxChunks, "The name table is full.");
		FNameEntry* Entries = Chunks[Chunk].load(std::memory_order_relaxed);
		if (!Entries)
		{
			Entries = new FNameEntry[ChunkSize];
			Chunks[Chunk].store(Entries, std::memory_order_release);
		}
		Entries[Index & (ChunkSize - 1)] = FNameEntry{Hash, FString(Text)};
		NumEntries.store(Index + 1, std::memory_order_release);
		return Index;
	}

	void Insert(FShard& Shard, uint32 Hash, int32 Index)
	{
		if ((Shard.Used + 1) * 4 > Shard.Slots.size() * 3)
		{
			std::vector<int32> Old = std::move(Shard.Slots);
			Shard.Slots.assign(Old.empty() ? 64 : Old.size() * 2, -1);
			Shard.Used = 0;
			for (int32 Existing : Old)
			{
				if (Existing >= 0)
				{
					Place(Shard, EntryAt(Existing).Hash, Existing);
				}
			}
		}
		Place(Shard, Hash, Index);
	}

	static void Place(FShard& Shard, uint32 Hash, int32 Index)
	{
		const SIZE_T Mask = Shard.Slots.size() - 1;
		SIZE_T Slot = (Hash / ShardCount) & Mask;
		while (Shard.Slots[Slot] >= 0)
		{
			Slot = (Slot + 1) & Mask;
		}
		Shard.Slots[Slot] = Index;
		++Shard.Used;
	}

	std::mutex StoreMutex;
	std::atomic<int32> NumEntries{0};
	std::unique_ptr<std::atomic<FNameEntry*>[]> Chunks
	{
		new std::atomic<FNameEntry*>[ MaxChunks ]()
	};
	FShard Shards[ShardCount];
};

int32 Resolve(FStringView Text, EFindName FindType)
{
	if (Text.empty())
	{
		return 0;
	}
	const int32 Index = FNamePool::Get().FindOrAdd(Text, FindType);
	return Index < 0 ? 0 : Index;
}
} // namespace

FName::FName(FStringView Name, EFindName FindType) : Index(Resolve(Name, FindType)) {}

FName::FName(const TCHAR* Name, EFindName FindType) : FName(FStringView(Name ? Name : TEXT("")), FindType) {}

FName::FName(const ANSICHAR* Name, EFindName FindType) : FName(FString(Name).View(), FindType) {}

FStringView FName::GetPlainView() const
{
	return FNamePool::Get().EntryAt(Index).Text.View();
}

int32 FName::GetNameTableSize()
{
	return FNamePool::Get().Num();
}
