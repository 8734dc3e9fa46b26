/*
 * Declares an abstract base class that adds no members of its own.
 */
#pragma once

#include "UObject/Object.h"

#include "BlueprintFunctionLibrary.generated.h"

UCLASS(Abstract, MinimalAPI)
class UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()
};
