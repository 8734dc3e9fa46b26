#pragma once

#include "CoreTypes.h"

struct FVector
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	constexpr FVector() = default;
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

	static const FVector ZeroVector;

	constexpr bool operator==(const FVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	constexpr bool operator!=(const FVector& Other) const { return !(*this == Other); }
	constexpr FVector operator+(const FVector& Other) const { return {X + Other.X, Y + Other.Y, Z + Other.Z}; }
	constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
	FVector& operator+=(const FVector& Other)
	{
		X += Other.X;
		Y += Other.Y;
		Z += Other.Z;
		return *this;
	}
};

inline constexpr FVector FVector::ZeroVector{0.0f, 0.0f, 0.0f};
