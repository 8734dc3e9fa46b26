/*
 * Declares a Blueprintable actor with a const function taking an out parameter, and a one-bit
 * property.
 */
#pragma once

#include "GameFramework/Actor.h"

#include "Seed.generated.h"

UCLASS(Blueprintable)
class ASeed : public AActor
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 Count(const FString& Text, bool& bEmpty) const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	uint32 bFlag : 1;
};
