/*
 * Connects a local player's input to the pawn it controls. Possess puts the pawn's input component
 * on the stack and UnPossess takes it off; InputKey queues key events in the player input, and
 * PlayerTick runs the queued events against the stack. The back of the stack is its top and sees
 * keys first.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/BlueprintClass.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

#include <algorithm>

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), PlayerInput(nullptr)
{
}

void APlayerController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	APawn* ControlledPawn = GetPawn();
	// Input is set up only if the base class really took this pawn and the controller is local.
	if (!ControlledPawn || ControlledPawn != InPawn || !IsLocalController())
	{
		return;
	}
	// Bindings are made once per pawn; possessing it again reuses the component, so handlers are
	// not bound twice.
	if (!ControlledPawn->InputComponent)
	{
		UInputComponent* Component = NewObject<UInputComponent>(ControlledPawn, UInputComponent::StaticClass(),
		                                                        FName(TEXT("PawnInputComponent0")));
		if (!Component)
		{
			return;
		}
		ControlledPawn->InputComponent = Component;
		ControlledPawn->SetupPlayerInputComponent(Component);
		FBlueprintClass::BindInputEvents(ControlledPawn->GetClass(), Component, ControlledPawn);
	}
	PushInputComponent(ControlledPawn->InputComponent);
}

void APlayerController::UnPossess()
{
	// Must come before the base call, while GetPawn can still name the pawn being released.
	if (APawn* OldPawn = GetPawn())
	{
		PopInputComponent(OldPawn->InputComponent);
	}
	Super::UnPossess();
}

bool APlayerController::InputKey(FKey Key, EInputEvent Event)
{
	UPlayerInput* Input = GetPlayerInput();
	return Input && Input->InputKey(Key, Event);
}

void APlayerController::PlayerTick(float DeltaTime)
{
	if (UPlayerInput* Input = GetPlayerInput())
	{
		Input->ProcessInputStack(CurrentInputStack);
	}
}

void APlayerController::PushInputComponent(UInputComponent* Component)
{
	if (!Component)
	{
		return;
	}
	// A component appears once; pushing it again moves it to the top.
	PopInputComponent(Component);
	CurrentInputStack.push_back(Component);
}

bool APlayerController::PopInputComponent(UInputComponent* Component)
{
	const auto Found = std::find(CurrentInputStack.begin(), CurrentInputStack.end(), Component);
	if (Found == CurrentInputStack.end())
	{
		return false;
	}
	CurrentInputStack.erase(Found);
	return true;
}

UPlayerInput* APlayerController::GetPlayerInput()
{
	// Created on first use, with the action mappings loaded at that moment.
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass(), FName(TEXT("PlayerInput")));
		if (PlayerInput)
		{
			PlayerInput->LoadActionMappings();
		}
	}
	return PlayerInput;
}
