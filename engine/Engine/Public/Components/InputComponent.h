#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

#include <deque>

#include "InputComponent.generated.h"

// One action of the input configuration bound to a handler, for one key event.
struct FInputActionBinding
{
	FName ActionName;
	EInputEvent KeyEvent;
	// Components lower on the input stack do not see a key that this binding has handled.
	uint8 bConsumeInput : 1;
	uint8 bExecuteWhenPaused : 1;
	// A pressed and a released binding of the same action on one component.
	uint8 bPaired : 1;
	TDelegate<void()> ActionDelegate;

	FInputActionBinding(FName InActionName, EInputEvent InKeyEvent)
	    : ActionName(InActionName), KeyEvent(InKeyEvent), bConsumeInput(true), bExecuteWhenPaused(false), bPaired(false)
	{
	}
};

// The bindings of input actions to handlers that an actor contributes to its player's input stack.
UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Binds KeyEvent of the action to a member function of Object; returns the stored binding.
	template <class UserClass>
	FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object,
	                                void (UserClass::*Func)())
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate = TDelegate<void()>::CreateRaw(Object, Func);
		return AddActionBinding(Binding);
	}

	// Appends a copy of the binding, marking it and its counterpart when it completes a
	// pressed/released pair, and returns the stored copy. Stored bindings never move, so the
	// reference stays valid as more are added.
	FInputActionBinding& AddActionBinding(const FInputActionBinding& Binding);

	int32 GetNumActionBindings() const { return static_cast<int32>(ActionBindings.size()); }
	const FInputActionBinding& GetActionBinding(int32 Index) const { return ActionBindings[Index]; }

private:
	std::deque<FInputActionBinding> ActionBindings;
};
