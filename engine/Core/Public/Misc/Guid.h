#pragma once

#include "CoreTypes.h"

struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	constexpr bool IsValid() const { return (A | B | C | D) != 0; }
	constexpr bool operator==(const FGuid& Other) const
	{
		return A == Other.A && B == Other.B && C == Other.C && D == Other.D;
	}
	constexpr bool operator!=(const FGuid& Other) const { return !(*this == Other); }
};
