#include "HAL/UnrealMemory.h"

#include <atomic>
#include <cstdlib>
#include <sys/mman.h>

namespace
{
std::atomic<bool> GFailNextAllocation{false};

// Blocks this large (whole files, their decoded text) are placed on huge-page boundaries and
// offered huge pages: filling a fresh block then costs a few page faults instead of thousands.
constexpr SIZE_T HugeBlockSize = 4u << 20;
constexpr SIZE_T HugePageSize = 2u << 20;
} // namespace

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	if (GFailNextAllocation.exchange(false, std::memory_order_relaxed))
	{
		return nullptr;
	}
	if (Alignment == DEFAULT_ALIGNMENT)
	{
		Alignment = Count >= 16 ? 16 : 8;
	}
	if (Alignment < alignof(void*))
	{
		Alignment = alignof(void*);
	}
	if (Count >= HugeBlockSize && Alignment <= HugePageSize)
	{
		const SIZE_T Rounded = (Count + HugePageSize - 1) / HugePageSize * HugePageSize;
		void* Block = std::aligned_alloc(HugePageSize, Rounded);
		if (Block)
		{
			madvise(Block, Rounded, MADV_HUGEPAGE);
		}
		return Block;
	}
	// aligned_alloc wants a size that is a multiple of the alignment.
	const SIZE_T Rounded = (Count + Alignment - 1) / Alignment * Alignment;
	return std::aligned_alloc(Alignment, Rounded == 0 ? Alignment : Rounded);
}

void FMemory::Free(void* Original)
{
	std::free(Original);
}

void FMemory::FailNextAllocation()
{
	GFailNextAllocation.store(true, std::memory_order_relaxed);
}
