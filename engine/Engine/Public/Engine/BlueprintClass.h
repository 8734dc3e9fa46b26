#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

#include <functional>
#include <vector>

class AActor;
class UClass;
class UInputComponent;

// What the graphs of a Blueprint class do, as native callables: its event handlers. A handler
// left empty keeps the parent's behaviour.
struct FBlueprintClassEvents
{
	struct FInputAction
	{
		FName ActionName;
		EInputEvent KeyEvent;
		std::function<void(AActor* Self)> Handler;
	};

	std::function<void(AActor* Self)> BeginPlay;
	std::function<void(AActor* Self, float DeltaSeconds)> Tick;
	// Bound on the input component of a pawn of the class when a local player possesses it.
	std::vector<FInputAction> InputActions;
};

// Classes made at run time from a native parent, as the content's Blueprint classes are: a class
// object compiled from a Blueprint, whose instances are built by the parent's constructor and
// whose events run the handlers it was given. The handlers live as long as the program, in a
// table made on first use.
struct ENGINE_API FBlueprintClass
{
	// Makes the class ClassName (by convention "<Name>_C") in the package PackageName, made if new.
	// None when the parent is missing, the name is taken, or a handler is given for an event the
	// parent does not have.
	static UClass* Create(UClass* ParentClass, const TCHAR* PackageName, const TCHAR* ClassName,
	                      FBlueprintClassEvents Events);

	// Binds the input actions declared by Class and the Blueprint classes above it (those higher
	// up first) on InputComponent, to run on Owner. Nothing for a native class.
	static void BindInputEvents(UClass* Class, UInputComponent* InputComponent, AActor* Owner);
};
