#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"
#include "Host/HostSession.h"
#include "Reflection/HostTargets.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
// One call's parameters, laid out as the function describes them; every value is constructed on
// creation and destroyed with the block.
class FParameterBlock
{
public:
	explicit FParameterBlock(const UFunction* InFunction) : Function(InFunction)
	{
		if (Function->ParmsSize > 0)
		{
			Memory = static_cast<uint8*>(
			    FMemory::Malloc(Function->ParmsSize, static_cast<uint32>(Function->GetMinAlignment())));
			checkf(Memory, "Out of memory for a call's parameters.");
			for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
			{
				Parm->InitializeValue_InContainer(Memory);
			}
		}
	}
	~FParameterBlock()
	{
		if (Memory)
		{
			for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
			{
				Parm->DestroyValue_InContainer(Memory);
			}
			FMemory::Free(Memory);
		}
	}
	FParameterBlock(const FParameterBlock&) = delete;
	FParameterBlock& operator=(const FParameterBlock&) = delete;

	uint8* Data() const { return Memory; }

private:
	const UFunction* Function;
	uint8* Memory = nullptr;
};

const UProperty* FindParameter(const UFunction* Function, FStringView Name)
{
	for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
	{
		if (!Parm->HasAnyPropertyFlags(CPF_ReturnParm) && Parm->GetFName() == Name)
		{
			return Parm;
		}
	}
	return nullptr;
}

// `call TARGET.FUNCTION [Name=Value ...]`: calls the function through the reflection and prints
// every out-parameter and the result, in declaration order.
bool RunCall(const FHostCommand& Command, FHostSession& Session)
{
	if (Command.Arguments.empty() || Command.Arguments[0].IsNamed())
	{
		return Session.Error(TEXT("usage: call TARGET.FUNCTION [Name=Value ...]"));
	}
	FString TargetName;
	FString FunctionName;
	UObject* Target = HostTargets::Resolve(Command.Arguments[0].Value, Session, TargetName, FunctionName);
	if (!Target)
	{
		return false;
	}
	UFunction* Function = Target->FindFunction(FName(FunctionName, FNAME_Find));
	if (!Function)
	{
		return Session.Error(FString(TEXT("unknown function '")) + FunctionName + TEXT("' of '") + TargetName +
		                     TEXT("'"));
	}

	const FParameterBlock Parms(Function);
	for (SIZE_T Index = 1; Index < Command.Arguments.size(); ++Index)
	{
		const FHostArgument& Argument = Command.Arguments[Index];
		if (!Argument.IsNamed())
		{
			return Session.Error(FString(TEXT("expected Name=Value, got '")) + Argument.Value + TEXT("'"));
		}
		const UProperty* Parm = FindParameter(Function, Argument.Name);
		if (!Parm)
		{
			return Session.Error(FString(TEXT("unknown parameter '")) + Argument.Name + TEXT("' of '") + FunctionName +
			                     TEXT("'"));
		}
		if (!Parm->ImportTextWhole(Argument.Value, Parm->ContainerPtrToValuePtr<void>(Parms.Data())))
		{
			return Session.Error(FString(TEXT("'")) + Argument.Value + TEXT("' is not a ") +
			                     HostTargets::KindName(Parm) + TEXT(" value for '") + Argument.Name + TEXT("'"));
		}
	}

	Target->ProcessEvent(Function, Parms.Data());

	FString Line = TargetName + TEXT(".") + FunctionName + TEXT(":");
	for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
	{
		if (Parm->HasAnyPropertyFlags(CPF_OutParm))
		{
			FString Value;
			Parm->ExportTextItem(Value, Parm->ContainerPtrToValuePtr<void>(Parms.Data()));
			Line += FString(TEXT(" ")) + Parm->GetName() + TEXT("=") + Value;
		}
	}
	Session.Result(Line);
	return true;
}

FHostCommandRegistrant CallCommand(TEXT("call"), &RunCall);
} // namespace
