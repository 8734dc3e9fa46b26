#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "BenchObject.generated.h"

// The object the benchmarks look up and call: one function without parameters.
UCLASS()
class COREUOBJECTBENCH_API UBenchObject : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void Ping();

	int64 Pings = 0;
};
