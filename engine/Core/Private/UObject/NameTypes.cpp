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
	// Four lower-cased units per 64-bit step keep the multiply chain short for typical names.
	uint64 Hash = 0x9E3779B97F4A7C15ull ^ Text.size();
	SIZE_T Index = 0;
	for (; Index + 4 <= Text.size(); Index += 4)
	{
		const uint64 Word = static_cast<uint64>(FChar::ToLower(Text[Index])) |
		                    (static_cast<uint64>(FChar::ToLower(Text[Index + 1])) << 16) |
		                    (static_cast<uint64>(FChar::ToLower(Text[Index + 2])) << 32) |
		                    (static_cast<uint64>(FChar::ToLower(Text[Index + 3])) << 48);
		Hash = (Hash ^ Word) * 0xFF51AFD7ED558CCDull;
		Hash ^= Hash >> 29;
	}
	for (; Index < Text.size(); ++Index)
	{
		Hash = (Hash ^ FChar::ToLower(Text[Index])) * 0xC4CEB9FE1A85EC53ull;
	}
	Hash ^= Hash >> 32;
	return static_cast<uint32>(Hash);
}

// Names are usually looked up with the spelling they were added with; compare exactly first.
bool SameName(FStringView Stored, FStringView Text)
{
	return Stored == Text || EqualsIgnoreCase(Stored, Text);
}

// The global name table. Entries live in fixed chunks that never move, so a name's text can be
// read by index without a lock. The lookup from text to index is split into shards of
// open-addressed slots; each slot packs the text's hash with its index, so a probe rarely touches
// an entry. Readers probe without a lock; writers insert under the shard's mutex and publish each
// slot atomically. A grown slot table replaces the old one, which is kept alive for readers that
// may still be probing it.
class FNamePool
{
public:
	static constexpr int32 ChunkBits = 16;
	static constexpr int32 ChunkSize = 1 << ChunkBits;
	static constexpr int32 MaxChunks = 1 << 14;
	static constexpr int32 ShardCount = 64;

	FNamePool() { FindOrAdd(u"None", FNAME_Add); }

	// Created on first use, so names can be made from any static initialiser, and never destroyed,
	// so they stay valid in static destructors too.
	static FNamePool& Get()
	{
		static FNamePool* const Pool = new FNamePool();
		return *Pool;
	}

	int32 FindOrAdd(FStringView Text, EFindName FindType)
	{
		const uint32 Hash = HashIgnoreCase(Text);
		FShard& Shard = Shards[Hash % ShardCount];
		const int32 Found = Probe(Shard.Table.load(std::memory_order_acquire), Hash, Text);
		if (Found >= 0 || FindType == FNAME_Find)
		{
			return Found;
		}
		std::lock_guard Lock(Shard.Mutex);
		// Another thread may have added it since the probe.
		const int32 Raced = Probe(Shard.Table.load(std::memory_order_relaxed), Hash, Text);
		if (Raced >= 0)
		{
			return Raced;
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
	// A slot holds the hash in its high half and index + 1 in its low half; 0 is empty.
	using FSlot = std::atomic<uint64>;

	struct FSlotTable
	{
		explicit FSlotTable(SIZE_T InCapacity) : Capacity(InCapacity), Slots(new FSlot[InCapacity]()) {}
		SIZE_T Capacity;
		std::unique_ptr<FSlot[]> Slots;
	};

	struct FShard
	{
		std::mutex Mutex;
		std::atomic<FSlotTable*> Table{nullptr};
		std::vector<std::unique_ptr<FSlotTable>> Tables;
		SIZE_T Used = 0;
	};

	int32 Probe(const FSlotTable* Table, uint32 Hash, FStringView Text) const
	{
		if (!Table)
		{
			return -1;
		}
		const SIZE_T Mask = Table->Capacity - 1;
		for (SIZE_T Slot = (Hash / ShardCount) & Mask;; Slot = (Slot + 1) & Mask)
		{
			const uint64 Value = Table->Slots[Slot].load(std::memory_order_acquire);
			if (Value == 0)
			{
				return -1;
			}
			if (static_cast<uint32>(Value >> 32) == Hash)
			{
				const int32 Index = static_cast<int32>(static_cast<uint32>(Value)) - 1;
				if (SameName(EntryAt(Index).Text.View(), Text))
				{
					return Index;
				}
			}
		}
	}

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

	static void Insert(FShard& Shard, uint32 Hash, int32 Index)
	{
		FSlotTable* Table = Shard.Table.load(std::memory_order_relaxed);
		if (!Table || (Shard.Used + 1) * 4 > Table->Capacity * 3)
		{
			auto Grown = std::make_unique<FSlotTable>(Table ? Table->Capacity * 2 : 64);
			if (Table)
			{
				for (SIZE_T Slot = 0; Slot < Table->Capacity; ++Slot)
				{
					const uint64 Value = Table->Slots[Slot].load(std::memory_order_relaxed);
					if (Value != 0)
					{
						Place(*Grown, Value);
					}
				}
			}
			Table = Grown.get();
			Shard.Tables.push_back(std::move(Grown));
			Shard.Table.store(Table, std::memory_order_release);
		}
		Place(*Table, (static_cast<uint64>(Hash) << 32) | static_cast<uint32>(Index + 1));
		++Shard.Used;
	}

	static void Place(FSlotTable& Table, uint64 Value)
	{
		const SIZE_T Mask = Table.Capacity - 1;
		SIZE_T Slot = (static_cast<uint32>(Value >> 32) / ShardCount) & Mask;
		while (Table.Slots[Slot].load(std::memory_order_relaxed) != 0)
		{
			Slot = (Slot + 1) & Mask;
		}
		Table.Slots[Slot].store(Value, std::memory_order_release);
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
