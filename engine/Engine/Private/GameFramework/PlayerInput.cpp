#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"

#include <algorithm>

namespace
{
bool Contains(const std::vector<FName>& Names, FName Name)
{
	return std::find(Names.begin(), Names.end(), Name) != Names.end();
}
} // namespace

void UPlayerInput::LoadActionMappings()
{
	ActionMappings = FInputSettings::LoadActionMappings();
}

void UPlayerInput::AddActionMapping(const FInputActionKeyMapping& Mapping)
{
	ActionMappings.push_back(Mapping);
}

bool UPlayerInput::InputKey(FKey Key, EInputEvent Event)
{
	if (!Key.IsValid() || (Event != IE_Pressed && Event != IE_Released))
	{
		return false;
	}
	PendingEvents.push_back({Key, Event});
	return true;
}

void UPlayerInput::ProcessInputStack(const std::vector<UInputComponent*>& InputStack)
{
	// Taken out first: events queued by a handler wait for the next frame.
	std::vector<FKeyEvent> Events;
	Events.swap(PendingEvents);

	std::vector<FName> Actions;
	std::vector<TDelegate<void()>> Handlers;
	for (const FKeyEvent& KeyEvent : Events)
	{
		Actions.clear();
		CollectActions(KeyEvent, Actions);
		if (Actions.empty())
		{
			continue;
		}

		// Copies of the delegates, so that a handler may change the bindings or the stack.
		Handlers.clear();
		bool bConsumed = false;
		for (auto Entry = InputStack.rbegin(); Entry != InputStack.rend() && !bConsumed; ++Entry)
		{
			const UInputComponent* Component = *Entry;
			if (!Component)
			{
				continue;
			}
			for (int32 Index = 0; Index < Component->GetNumActionBindings(); ++Index)
			{
				const FInputActionBinding& Binding = Component->GetActionBinding(Index);
				if (Binding.KeyEvent != KeyEvent.Event || !Contains(Actions, Binding.ActionName))
				{
					continue;
				}
				if (Binding.ActionDelegate.IsBound())
				{
					Handlers.push_back(Binding.ActionDelegate);
				}
				// The whole component still sees the key; the ones below do not.
				bConsumed = bConsumed || Binding.bConsumeInput;
			}
		}
		for (const TDelegate<void()>& Handler : Handlers)
		{
			Handler.Execute();
		}
	}
}

bool UPlayerInput::IsPressed(FKey Key) const
{
	return std::any_of(HeldKeys.begin(), HeldKeys.end(), [Key](const FHeldKey& Held) { return Held.Key == Key; });
}

void UPlayerInput::CollectActions(const FKeyEvent& KeyEvent, std::vector<FName>& OutActions)
{
	const auto Held = std::find_if(HeldKeys.begin(), HeldKeys.end(),
	                               [&KeyEvent](const FHeldKey& Entry) { return Entry.Key == KeyEvent.Key; });
	if (KeyEvent.Event == IE_Released)
	{
		// A key that is not down has nothing to release.
		if (Held != HeldKeys.end())
		{
			OutActions = std::move(Held->PressedActions);
			HeldKeys.erase(Held);
		}
		return;
	}
	// A key that is already down cannot be pressed again.
	if (Held != HeldKeys.end())
	{
		return;
	}
	FHeldKey NewlyHeld{KeyEvent.Key, {}};
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		if (Mapping.Key == KeyEvent.Key && AreModifiersHeld(Mapping) &&
		    !Contains(NewlyHeld.PressedActions, Mapping.ActionName))
		{
			NewlyHeld.PressedActions.push_back(Mapping.ActionName);
		}
	}
	OutActions = NewlyHeld.PressedActions;
	HeldKeys.push_back(std::move(NewlyHeld));
}

bool UPlayerInput::AreModifiersHeld(const FInputActionKeyMapping& Mapping) const
{
	// The left and right key of each modifier, in the order of the mapping's fields; made on first use.
	static const FKey ModifierKeys[4][2] = {
	    {FKey(TEXT("LeftShift")), FKey(TEXT("RightShift"))},
	    {FKey(TEXT("LeftControl")), FKey(TEXT("RightControl"))},
	    {FKey(TEXT("LeftAlt")), FKey(TEXT("RightAlt"))},
	    {FKey(TEXT("LeftCommand")), FKey(TEXT("RightCommand"))},
	};
	const bool bRequired[4] = {Mapping.bShift, Mapping.bCtrl, Mapping.bAlt, Mapping.bCmd};
	for (int32 Modifier = 0; Modifier < 4; ++Modifier)
	{
		if (bRequired[Modifier] && !IsPressed(ModifierKeys[Modifier][0]) && !IsPressed(ModifierKeys[Modifier][1]))
		{
			return false;
		}
	}
	return true;
}
