#include "Falling_Shape.h"

#include "UObject/ObjectRedirector.h"

AFalling_Shape::AFalling_Shape()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AFalling_Shape::BeginPlay()
{
	Super::BeginPlay();
}

void AFalling_Shape::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

UClass* AFalling_Shape::FindClass(const FString ClassName) const
{
	if (UClass* Class = FindObject<UClass>(ANY_PACKAGE, *ClassName))
	{
		return Class;
	}
	// A class of that name may have moved; follow its redirector one step, and only to a class.
	const UObjectRedirector* Redirector = FindObject<UObjectRedirector>(ANY_PACKAGE, *ClassName);
	if (!Redirector)
	{
		return nullptr;
	}
	return Cast<UClass>(Redirector->DestinationObject);
}
