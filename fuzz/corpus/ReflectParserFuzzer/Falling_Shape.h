#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Falling_Shape.generated.h"

// A bare ticking actor for content to derive from, which can also turn a class name into a class.
UCLASS()
class KORVEL_API AFalling_Shape : public AActor
{
	GENERATED_BODY()

public:
	AFalling_Shape();

	void Tick(float DeltaSeconds) override;

	// The class of that name in any package in memory; else the class a redirector of that name
	// points to; else none.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UClass* FindClass(const FString ClassName) const;

protected:
	void BeginPlay() override;
};
