/*
 * Implements get and set, which read and write one property of an object through its reflection
 * data. ResolveProperty turns TARGET.PROPERTY into an FPropertyTarget that the rest of the command
 * works on. Both commands finish in PrintValue, so set answers with the value as the object now
 * holds it, not as it was typed.
 */
#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"
#include "Host/HostSession.h"
#include "Reflection/HostTargets.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
// Filled by ResolveProperty and used within one command; the pointers do not own what they point
// to.
struct FPropertyTarget
{
	UObject* Object = nullptr;
	const UProperty* Property = nullptr;
	FString Label;
};

// On failure Out may already hold the object without a property, so callers must stop when this
// returns false.
bool ResolveProperty(FStringView Text, FHostSession& Session, FPropertyTarget& Out)
{
	FString TargetName;
	FString PropertyName;
	Out.Object = HostTargets::Resolve(Text, Session, TargetName, PropertyName);
	if (!Out.Object)
	{
		return false;
	}
	Out.Property = HostTargets::FindProperty(Out.Object->GetClass(), PropertyName);
	if (!Out.Property)
	{
		return Session.Error(FString(TEXT("unknown property '")) + PropertyName + TEXT("' of '") + TargetName +
		                     TEXT("'"));
	}
	Out.Label = TargetName + TEXT(".") + PropertyName;
	return true;
}

void PrintValue(const FPropertyTarget& Target, FHostSession& Session)
{
	FString Value;
	Target.Property->ExportTextItem(Value, Target.Property->ContainerPtrToValuePtr<void>(Target.Object));
	Session.Result(Target.Label + TEXT("=") + Value);
}

// `get TARGET.PROPERTY`
bool RunGet(const FHostCommand& Command, FHostSession& Session)
{
	if (Command.Arguments.size() != 1 || Command.Arguments[0].IsNamed())
	{
		return Session.Error(TEXT("usage: get TARGET.PROPERTY"));
	}
	FPropertyTarget Target;
	if (!ResolveProperty(Command.Arguments[0].Value, Session, Target))
	{
		return false;
	}
	PrintValue(Target, Session);
	return true;
}

// `set TARGET.PROPERTY VALUE`: the value changes only when all of its text parses.
bool RunSet(const FHostCommand& Command, FHostSession& Session)
{
	// A value with spaces has to be quoted, or it counts as several arguments and gives the usage
	// message.
	if (Command.Arguments.size() != 2 || Command.Arguments[0].IsNamed())
	{
		return Session.Error(TEXT("usage: set TARGET.PROPERTY VALUE"));
	}
	FPropertyTarget Target;
	if (!ResolveProperty(Command.Arguments[0].Value, Session, Target))
	{
		return false;
	}
	// A value such as (X=1.0,...) reads as a Name=Value word; it is one value here.
	const FHostArgument& Argument = Command.Arguments[1];
	// The text (X=1.0,Y=2.0) was split at its first '=' into the name "(X" and the value
	// "1.0,Y=2.0)", so joining them with '=' restores it exactly.
	const FString ValueText = Argument.IsNamed() ? Argument.Name + TEXT("=") + Argument.Value : Argument.Value;
	if (!Target.Property->ImportTextWhole(ValueText, Target.Property->ContainerPtrToValuePtr<void>(Target.Object)))
	{
		return Session.Error(FString(TEXT("'")) + ValueText + TEXT("' is not a ") +
		                     HostTargets::KindName(Target.Property) + TEXT(" value for '") + Target.Label + TEXT("'"));
	}
	PrintValue(Target, Session);
	return true;
}

FHostCommandRegistrant GetCommand(TEXT("get"), &RunGet);
FHostCommandRegistrant SetCommand(TEXT("set"), &RunSet);
} // namespace
