#include "HAL/UnrealMemory.h"

#include <atomic>
#include <cstdlib>

namespace
{
std::atomic<bool> GFailNextAllocation{false};
}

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
