#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"

#include "MyCharacter.generated.h"

class UInputComponent;

// The player's character: jumps on the "Jump" action unless it is marked as connected.
UCLASS()
class KORVEL_API AMyCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AMyCharacter();

	void Tick(float DeltaSeconds) override;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// "Jump" pressed: asks the movement for a jump, unless connected.
	UFUNCTION()
	void StartJump();

	// "Jump" released: withdraws the request, connected or not.
	UFUNCTION()
	void StopJump();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool IsConnected;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Direction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector OldPos;

protected:
	void BeginPlay() override;
};
