/*
 * Declares an actor that holds an input component and offers a hook for binding input.
 */
#pragma once

#include "GameFramework/Actor.h"

#include "Pawn.generated.h"

/* A forward declaration is enough, since only pointers to it are used. */
class UInputComponent;

UCLASS(config = Game)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) {}

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UInputComponent* InputComponent;
};
