#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "MyPawn.generated.h"

// A bare pawn whose only addition is a tick that can run; the native parent of content pawns.
UCLASS()
class KORVEL_API AMyPawn : public APawn
{
	GENERATED_BODY()

public:
	AMyPawn();

	void Tick(float DeltaSeconds) override;

protected:
	void BeginPlay() override;
};
