#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

// One line of the input configuration's ActionMappings: the key (with the modifier keys that
// must be held) that raises an action.
struct ENGINE_API FInputActionKeyMapping
{
	FName ActionName;
	FKey Key;
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;

	// Reads the struct text the configuration holds, e.g. (ActionName="Jump",Key=SpaceBar,bShift=False):
	// fields in any order, spaces around them, absent modifiers false. On failure OutMapping is
	// untouched and OutError says what is wrong.
	static bool ImportText(FStringView Text, FInputActionKeyMapping& OutMapping, FString& OutError);

	// Equal when they name the same action, key and modifiers, however the texts were written.
	bool operator==(const FInputActionKeyMapping& Other) const
	{
		return ActionName == Other.ActionName && Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl &&
		       bAlt == Other.bAlt && bCmd == Other.bCmd;
	}
};
