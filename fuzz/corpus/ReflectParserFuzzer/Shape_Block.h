#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Shape_Block.generated.h"

// A bare actor whose only addition is a tick that can run; the native parent of content actors.
UCLASS()
class KORVEL_API AShape_Block : public AActor
{
	GENERATED_BODY()

public:
	AShape_Block();

	void Tick(float DeltaSeconds) override;

protected:
	void BeginPlay() override;
};
