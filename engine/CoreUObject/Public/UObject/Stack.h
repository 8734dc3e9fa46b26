#pragma once

#include "CoreMinimal.h"
#include "UObject/Script.h"

class UObject;
class UFunction;
class UProperty;

// One call of a reflected function as its thunk sees it. Without Code the parameters are the
// function's properties, read in declaration order from Locals (the parameter block); with Code
// each parameter is an instruction that designates a variable of Locals, or none.
struct COREUOBJECT_API FFrame
{
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, uint8* InCode = nullptr);

	// Runs one instruction, which reads a parameter into Result.
	void Step(UObject* Context, RESULT_DECL);

	// Reads the next parameter by value into Result (a variable of the property's native type).
	template <class TProperty>
	void StepCompiledIn(void* Result)
	{
		StepCompiledInParameter(Result);
	}

	// The next parameter by reference: the variable the frame designates, or TemporaryBuffer
	// when it designates none.
	template <class TProperty, typename TNativeType>
	TNativeType& StepCompiledInRef(void* TemporaryBuffer)
	{
		MostRecentPropertyAddress = nullptr;
		StepCompiledInParameter(TemporaryBuffer);
		return MostRecentPropertyAddress ? *reinterpret_cast<TNativeType*>(MostRecentPropertyAddress)
		                                 : *static_cast<TNativeType*>(TemporaryBuffer);
	}

	UFunction* Node;
	UObject* Object;
	uint8* Code;
	uint8* Locals;
	UProperty* PropertyChainForCompiledIn;
	// The address of the variable the last parameter read designated, or nullptr.
	uint8* MostRecentPropertyAddress = nullptr;

private:
	void StepCompiledInParameter(void* Result);
	void StepExplicitProperty(void* Result, UProperty* Property);
};
