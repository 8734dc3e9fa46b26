/*
 * Answers questions about an object by walking its outers or asking its class, and runs native
 * functions on it. Path names come from the chain of outers, and full names put the class name in
 * front. Questions that go to the class allow for an object that has none yet and then give
 * "None", false or nullptr.
 */
#include "ObjectPath.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"

#include <vector>

IMPLEMENT_INTRINSIC_CLASS(UObject);

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return Top->GetClass() && Top->GetClass()->HasAnyCastFlag(CASTCLASS_UPackage)
	           ? static_cast<UPackage*>(const_cast<UObject*>(Top))
	           : nullptr;
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	std::vector<const UObject*> Chain;
	for (const UObject* Current = this; Current && Current != StopOuter; Current = Current->GetOuter())
	{
		Chain.push_back(Current);
	}
	FString Result;
	for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
	{
		// The chain was gathered innermost first, so it is written in reverse. The first name gets
		// no separator, which also keeps PathSeparatorBefore, which needs an outer, away from a
		// topmost object.
		if (It != Chain.rbegin())
		{
			Result += PathSeparatorBefore(*It);
		}
		Result += (*It)->GetFName().GetPlainView();
	}
	return Result;
}

FString UObject::GetFullName() const
{
	FString Result = GetClass() ? GetClass()->GetName() : FString(TEXT("None"));
	Result += TEXT(' ');
	Result += GetPathName();
	return Result;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return GetClass() && GetClass()->IsChildOf(SomeBase);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function, "A function that the object's class was expected to have is missing.");
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	// A null function, or one without native code, makes the call a no-op.
	const FNativeFuncPtr Func = Function ? Function->GetNativeFunc() : nullptr;
	if (!Func)
	{
		return;
	}
	FFrame Stack(this, Function, Parms);
	// The result goes into the parameter block itself, at the function's return offset, where the
	// caller reads it; 0xFFFF stands for no return value.
	void* const ReturnValueAddress =
	    Function->ReturnValueOffset != 0xFFFF ? static_cast<uint8*>(Parms) + Function->ReturnValueOffset : nullptr;
	Func(this, Stack, ReturnValueAddress);
}
