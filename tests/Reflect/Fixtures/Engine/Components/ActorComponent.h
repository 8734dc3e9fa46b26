/*
 * Declares a small abstract component base class whose object-initializer constructor can also be
 * called without arguments.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ActorComponent.generated.h"

UCLASS(DefaultToInstanced, Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
