#pragma once

#include "CoreMinimal.h"

// A key of the keyboard, the mouse or a gamepad, by the name the input configuration uses
// ("SpaceBar", "LeftShift", "A"). Names compare without regard to letter case.
struct ENGINE_API FKey
{
	FKey() = default;
	explicit FKey(FName InKeyName) : KeyName(InKeyName) {}
	explicit FKey(const TCHAR* InKeyName) : KeyName(InKeyName) {}

	FName GetFName() const { return KeyName; }
	// Whether the engine knows a key of this name.
	bool IsValid() const;

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }

private:
	FName KeyName;
};
