#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ReflectRuntimeSample.generated.h"

// A class whose generated records the object system builds and calls in ReflectRuntimeTests.
UCLASS()
class REFLECTRUNTIME_API UReflectRuntimeSample : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	bool Describe(int32 Count, const FString& Name, FString& OutText) const;

	UFUNCTION(BlueprintCallable)
	static float Half(float Value);

	UPROPERTY(EditAnywhere)
	float Speed;

	UPROPERTY()
	bool bReady;

	UPROPERTY()
	uint32 bFirstBit : 1;

	UPROPERTY()
	uint32 bSecondBit : 1;
};
