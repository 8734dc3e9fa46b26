#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// Stands in the place of an object that was moved or renamed, and names where it went. When the
// destination leaves memory (DestroyObject), the redirector is left without one.
class COREUOBJECT_API UObjectRedirector : public UObject
{
	DECLARE_INTRINSIC_CLASS(UObjectRedirector, UObject, CLASS_None, CASTCLASS_None)

public:
	explicit UObjectRedirector(const FObjectInitializer& ObjectInitializer);
	~UObjectRedirector() override;

	UObject* DestinationObject = nullptr;
};
