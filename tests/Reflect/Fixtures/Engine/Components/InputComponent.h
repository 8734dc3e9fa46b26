/*
 * Declares a component that keeps its action bindings in a plain vector, outside reflection.
 */
#pragma once

#include "Components/ActorComponent.h"

#include "InputComponent.generated.h"

UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	struct FBinding
	{
		FName Action;
		int32 Kind = 0;
	};

	/* Appends in call order; binding the same action twice keeps both entries. */
	void BindAction(FName Action, int32 Kind) { Bindings.push_back({Action, Kind}); }

private:
	std::vector<FBinding> Bindings;
};
