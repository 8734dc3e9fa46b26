/*
 * Implements the call command, which runs a reflected function on an object named in text. The
 * function's parameters live in one block, Parms: the arguments are parsed into it, ProcessEvent
 * runs on it, and the outputs are read back from it. Parsing is finished before the call, so a bad
 * argument means the function does not run.
 */
#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"
#include "Host/HostSession.h"
#include "Reflection/HostTargets.h"
#include "UObject/Class.h"
#include "UObject/FunctionParameters.h"
#include "UObject/UnrealType.h"

namespace
{
// Skips the return value, so it cannot be assigned by name. Other out-parameters are found and may
// be given a starting value.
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
	// FNAME_Find looks the name up without adding it, so mistyped names do not fill the name
	// table.
	UFunction* Function = Target->FindFunction(FName(FunctionName, FNAME_Find));
	if (!Function)
	{
		return Session.Error(FString(TEXT("unknown function '")) + FunctionName + TEXT("' of '") + TargetName +
		                     TEXT("'"));
	}

	const FFunctionParameters Parms(Function);
	for (SIZE_T Index = 1; Index < Command.Arguments.size(); ++Index)
	{
		const FHostArgument& Argument = Command.Arguments[Index];
		if (!Argument.IsNamed())
		{
			return Session.Error(FString(TEXT("expected Name=Value, got '")) + Argument.Value + TEXT("'"));
		}
		// A name given twice is parsed twice into the same place, so the later value stands. A
		// parameter left out keeps what the block started with.
		const UProperty* Parm = FindParameter(Function, Argument.Name);
		if (!Parm)
		{
			return Session.Error(FString(TEXT("unknown parameter '")) + Argument.Name + TEXT("' of '") + FunctionName +
			                     TEXT("'"));
		}
		if (!Parm->ImportTextWhole(Argument.Value, Parm->ContainerPtrToValuePtr<void>(Parms.GetData())))
		{
			return Session.Error(FString(TEXT("'")) + Argument.Value + TEXT("' is not a ") +
			                     HostTargets::KindName(Parm) + TEXT(" value for '") + Argument.Name + TEXT("'"));
		}
	}

	Target->ProcessEvent(Function, Parms.GetData());

	// For function F of target T with one out-parameter N holding 5, the line is "T.F: N=5"; with
	// no outputs it is just "T.F:".
	FString Line = TargetName + TEXT(".") + FunctionName + TEXT(":");
	for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
	{
		if (Parm->HasAnyPropertyFlags(CPF_OutParm))
		{
			FString Value;
			Parm->ExportTextItem(Value, Parm->ContainerPtrToValuePtr<void>(Parms.GetData()));
			Line += FString(TEXT(" ")) + Parm->GetName() + TEXT("=") + Value;
		}
	}
	Session.Result(Line);
	return true;
}

FHostCommandRegistrant CallCommand(TEXT("call"), &RunCall);
} // namespace
