/*
 * Builds classes at run time whose events and input actions are handled by native callbacks.
 * Create derives a class from a parent, files the callbacks in a map keyed by the new class and
 * adds a function for each event that has a callback. Calling such a function runs
 * ExecuteBlueprintEvent, which finds the callback and passes it the actor. Input callbacks take
 * another path: BindInputEvents copies them into an input component as bindings.
 */
#include "Engine/BlueprintClass.h"

#include "Components/InputComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <unordered_map>

namespace
{
// The handlers of every class made here, by class; made on first use. Entries never move, so a
// running handler stays valid while other classes are made.
std::unordered_map<const UClass*, FBlueprintClassEvents>& EventsByClass()
{
	static std::unordered_map<const UClass*, FBlueprintClassEvents> Events;
	return Events;
}

const FName& ReceiveBeginPlayName()
{
	static const FName Name(TEXT("ReceiveBeginPlay"));
	return Name;
}

const FName& ReceiveTickName()
{
	static const FName Name(TEXT("ReceiveTick"));
	return Name;
}

// The script body of every event a class made here implements: runs the class's handler with
// the event's parameters, read from the frame as a native thunk reads them.
void ExecuteBlueprintEvent(UObject* Context, FFrame& Stack, RESULT_DECL)
{
	const UFunction* Event = Stack.Node;
	// Looked up by the class that owns the function, not by the object's class, so an object of a
	// derived class without its own Tick handler still runs the one its parent class was given.
	const auto Found = EventsByClass().find(Event->GetOwnerClass());
	AActor* Self = Cast<AActor>(Context);
	if (Event->GetFName() == ReceiveTickName())
	{
		P_GET_PROPERTY(UFloatProperty, DeltaSeconds);
		P_FINISH;
		if (Self && Found != EventsByClass().end() && Found->second.Tick)
		{
			Found->second.Tick(Self, DeltaSeconds);
		}
		return;
	}
	P_FINISH;
	if (Self && Found != EventsByClass().end() && Found->second.BeginPlay)
	{
		Found->second.BeginPlay(Self);
	}
}

// The class's own function for the parent's event: same parameters (through its super function),
// body ExecuteBlueprintEvent.
bool AddEventImplementation(UClass* Class, UFunction* ParentEvent)
{
	UFunction* Implementation =
	    NewObject<UFunction>(Class, UFunction::StaticClass(), ParentEvent->GetFName(), RF_Public | RF_Transient);
	if (!Implementation)
	{
		return false;
	}
	Implementation->SetSuperStruct(ParentEvent);
	Implementation->FunctionFlags = ParentEvent->FunctionFlags;
	Implementation->SetPropertiesSize(ParentEvent->GetPropertiesSize());
	Implementation->SetNativeFunc(&ExecuteBlueprintEvent);
	Implementation->Link();
	Class->AddFunctionToFunctionMap(Implementation, Implementation->GetFName());
	return true;
}
} // namespace

UClass* FBlueprintClass::Create(UClass* ParentClass, const TCHAR* PackageName, const TCHAR* ClassName,
                                FBlueprintClassEvents Events)
{
	if (!ParentClass || !PackageName || !ClassName)
	{
		return nullptr;
	}
	// Both lookups come before anything is created, so a handler for an event the parent lacks,
	// say Tick without a ReceiveTick, fails with no package or class left behind.
	UFunction* const BeginPlayEvent =
	    Events.BeginPlay ? ParentClass->FindFunctionByName(ReceiveBeginPlayName()) : nullptr;
	UFunction* const TickEvent = Events.Tick ? ParentClass->FindFunctionByName(ReceiveTickName()) : nullptr;
	if ((Events.BeginPlay && !BeginPlayEvent) || (Events.Tick && !TickEvent))
	{
		return nullptr;
	}
	UPackage* Package = CreatePackage(nullptr, PackageName);
	UClass* Class = Package ? NewObject<UClass>(Package, UClass::StaticClass(), FName(ClassName), RF_Public) : nullptr;
	if (!Class)
	{
		return nullptr;
	}

	Class->SetSuperStruct(ParentClass);
	// AActor::HasBlueprintEvents and BindInputEvents both test CLASS_CompiledFromBlueprint;
	// without it the events would not be raised nor the input bound.
	Class->ClassFlags = (ParentClass->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint;
	Class->ClassCastFlags = ParentClass->ClassCastFlags;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	Class->ClassWithin = ParentClass->ClassWithin;
	Class->ClassConstructor = ParentClass->ClassConstructor;
	Class->ClassVTableHelperCtorCaller = ParentClass->ClassVTableHelperCtorCaller;
	Class->ClassAddReferencedObjects = ParentClass->ClassAddReferencedObjects;
	Class->SetPropertiesSize(ParentClass->GetPropertiesSize());
	// Events is moved from here, so the functions found above, not the handlers, decide below
	// which events to implement.
	EventsByClass()[Class] = std::move(Events);
	if ((BeginPlayEvent && !AddEventImplementation(Class, BeginPlayEvent)) ||
	    (TickEvent && !AddEventImplementation(Class, TickEvent)))
	{
		// The entry goes first, so the map keeps no key to a destroyed class.
		EventsByClass().erase(Class);
		DestroyObject(Class);
		return nullptr;
	}
	Class->Link();
	Class->GetDefaultObject();
	return Class;
}

void FBlueprintClass::BindInputEvents(UClass* Class, UInputComponent* InputComponent, AActor* Owner)
{
	if (!InputComponent || !Owner)
	{
		return;
	}
	// Collected from Class up to the first native parent, then bound in reverse: when a class and
	// its parent were both made here, the parent's actions are added before the child's.
	std::vector<const FBlueprintClassEvents*> Chain;
	for (UClass* Each = Class; Each && Each->HasAnyClassFlags(CLASS_CompiledFromBlueprint);
	     Each = Each->GetSuperClass())
	{
		const auto Found = EventsByClass().find(Each);
		if (Found != EventsByClass().end())
		{
			Chain.push_back(&Found->second);
		}
	}
	for (auto Events = Chain.rbegin(); Events != Chain.rend(); ++Events)
	{
		for (const FBlueprintClassEvents::FInputAction& Action : (*Events)->InputActions)
		{
			if (!Action.Handler)
			{
				continue;
			}
			FInputActionBinding Binding(Action.ActionName, Action.KeyEvent);
			// The handler is copied into the binding, but Owner is held as a bare pointer, so the
			// binding must not fire once that actor is destroyed.
			Binding.ActionDelegate =
			    TDelegate<void()>::CreateLambda([Handler = Action.Handler, Owner] { Handler(Owner); });
			InputComponent->AddActionBinding(Binding);
		}
	}
}
