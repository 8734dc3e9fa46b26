#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// Stands in the place of an object that was moved or renamed, and names where it went.
class COREUOBJECT_API UObjectRedirector : public UObject
{
	DECLARE_INTRINSIC_CLASS(UObjectRedirector, UObject, CLASS_None, CASTCLASS_None)

public:
	using UObject::UObject;

	UObject* DestinationObject = nullptr;
};
