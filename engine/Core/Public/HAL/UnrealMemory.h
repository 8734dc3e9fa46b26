#pragma once

#include "CoreTypes.h"

enum
{
	// Lets the allocator choose: 16 bytes for blocks of 16 bytes or more, 8 below.
	DEFAULT_ALIGNMENT = 0,
};

// The engine's allocator. Every engine-owned block (objects, module objects) comes from here.
struct CORE_API FMemory
{
	// Returns nullptr when no memory can be had.
	static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void Free(void* Original);

	// Makes the next Malloc on any thread yield nullptr, once; used to exercise out-of-memory paths.
	static void FailNextAllocation();
};
