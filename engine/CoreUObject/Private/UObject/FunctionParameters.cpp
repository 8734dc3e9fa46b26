/*
 * Owns the parameter block of one function call: the constructor allocates it and initialises each
 * linked property, and the destructor destroys those values before it frees the memory.
 */
#include "UObject/FunctionParameters.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

FFunctionParameters::FFunctionParameters(const UFunction* InFunction) : Function(InFunction)
{
	if (Function->ParmsSize == 0)
	{
		return;
	}
	Memory =
	    static_cast<uint8*>(FMemory::Malloc(Function->ParmsSize, static_cast<uint32>(Function->GetMinAlignment())));
	checkf(Memory, "Out of memory for a call's parameters.");
	// Function must already be linked, since Link sets the size, the alignment and this list.
	for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
	{
		Parm->InitializeValue_InContainer(Memory);
	}
}

FFunctionParameters::~FFunctionParameters()
{
	if (!Memory)
	{
		return;
	}
	for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
	{
		Parm->DestroyValue_InContainer(Memory);
	}
	FMemory::Free(Memory);
}
