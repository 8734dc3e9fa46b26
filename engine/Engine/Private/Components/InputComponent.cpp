#include "Components/InputComponent.h"

FInputActionBinding& UInputComponent::AddActionBinding(const FInputActionBinding& Binding)
{
	FInputActionBinding& Added = ActionBindings.emplace_back(Binding);
	if (Added.KeyEvent != IE_Pressed && Added.KeyEvent != IE_Released)
	{
		return Added;
	}
	// The new binding belongs to a pair when the other half exists, or when a binding of its
	// action already belongs to one (a second pressed or released handler joins the pair).
	const EInputEvent OtherHalf = Added.KeyEvent == IE_Pressed ? IE_Released : IE_Pressed;
	for (FInputActionBinding& Existing : ActionBindings)
	{
		if (&Existing == &Added || Existing.ActionName != Added.ActionName)
		{
			continue;
		}
		if (Existing.KeyEvent == OtherHalf)
		{
			Existing.bPaired = true;
			Added.bPaired = true;
		}
		else if (Existing.bPaired)
		{
			Added.bPaired = true;
		}
	}
	return Added;
}
