#pragma once

#include "CoreMinimal.h"

class UFunction;

// One call's parameter block, laid out as the function describes it: every parameter is
// constructed when the block is made and destroyed with it, so that a caller can fill in values,
// hand the block to ProcessEvent and read the results without managing their lifetimes.
class COREUOBJECT_API FFunctionParameters
{
public:
	explicit FFunctionParameters(const UFunction* InFunction);
	~FFunctionParameters();
	FFunctionParameters(const FFunctionParameters&) = delete;
	FFunctionParameters& operator=(const FFunctionParameters&) = delete;

	// Null for a function without parameters.
	uint8* GetData() const { return Memory; }

private:
	const UFunction* Function;
	uint8* Memory = nullptr;
};
