#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"

#include "ActorComponent.generated.h"

class AActor;

// A part of an actor, made by the actor as its subobject. Its tick runs after every actor's.
UCLASS(DefaultToInstanced, Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	FActorComponentTickFunction PrimaryComponentTick;

	// The actor that owns the component: its outer.
	AActor* GetOwner() const;

	virtual void TickComponent(float DeltaTime);
};
