#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "ReflectSampleLibrary.generated.h"

class AReflectSample;

// A class that declares no constructor, and one that declares the object-initializer constructor.
UCLASS()
class REFLECTSAMPLE_API UReflectSampleLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	static AReflectSample* Find(const FString& Name, bool bExact);
};

UCLASS(Transient)
class REFLECTSAMPLE_API UReflectSampleHolder : public UObject
{
	GENERATED_BODY()

public:
	UReflectSampleHolder(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	AReflectSample* Sample;
};
