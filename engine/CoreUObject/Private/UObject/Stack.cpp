/*
 * Feeds parameters to native functions, from script code or straight from a parameter block. With
 * Code set, Step decodes one instruction; without it, parameters are taken one after another from
 * the function's property chain. MostRecentPropertyAddress is left at the value inside Locals, or
 * null for EX_Nothing.
 */
#include "UObject/Stack.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstring>

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, uint8* InCode)
    : Node(InNode), Object(InObject), Code(InCode), Locals(static_cast<uint8*>(InLocals)),
      PropertyChainForCompiledIn(InNode ? InNode->PropertyLink : nullptr)
{
}

void FFrame::Step(UObject* Context, RESULT_DECL)
{
	switch (*Code++)
	{
		case EX_LocalVariable:
		{
			UProperty* Property;
			// The property pointer sits in the byte stream at any alignment, so it is copied out
			// instead of being read through a cast.
			std::memcpy(&Property, Code, sizeof(Property));
			Code += sizeof(Property);
			MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
			if (Z_Param__Result)
			{
				Property->CopyCompleteValueToScriptVM(Z_Param__Result, MostRecentPropertyAddress);
			}
			break;
		}
		case EX_Nothing:
			MostRecentPropertyAddress = nullptr;
			break;
		default:
			FDebug::Fatal("Unknown instruction in script code.");
	}
}

void FFrame::StepCompiledInParameter(void* Result)
{
	if (Code)
	{
		Step(Object, Result);
		return;
	}
	UProperty* Property = PropertyChainForCompiledIn;
	checkf(Property, "A native thunk read more parameters than its function has.");
	// Each call uses up one property, so a thunk has to read its parameters in the order of the
	// chain.
	PropertyChainForCompiledIn = static_cast<UProperty*>(Property->Next);
	StepExplicitProperty(Result, Property);
}

void FFrame::StepExplicitProperty(void* Result, UProperty* Property)
{
	MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
	// An out-parameter is used in place; only by-value parameters are copied into the thunk.
	if (Result && !Property->HasAnyPropertyFlags(CPF_OutParm))
	{
		Property->CopyCompleteValueToScriptVM(Result, MostRecentPropertyAddress);
	}
}
