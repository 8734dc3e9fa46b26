#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "Builder.generated.h"

// A bare pawn whose only addition is a tick that can run; the native parent of content pawns.
UCLASS()
class KORVEL_API ABuilder : public APawn
{
	GENERATED_BODY()

public:
	ABuilder();

	void Tick(float DeltaSeconds) override;

protected:
	void BeginPlay() override;
};
