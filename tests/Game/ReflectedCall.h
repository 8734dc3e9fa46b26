#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/FunctionParameters.h"
#include "UObject/Object.h"
#include "UObject/Script.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

// One call of a reflected function by its name, as the host's `call` makes it: a parameter block
// laid out as the function describes it, each parameter initialised in it, then the thunk run on
// the block through ProcessEvent or through a script frame.
class FReflectedCall
{
public:
	FReflectedCall(UObject* InTarget, const TCHAR* FunctionName)
	    : Target(InTarget), Function(InTarget->FindFunction(FName(FunctionName)))
	{
		if (Function)
		{
			Parameters.emplace(Function);
			Block = Parameters->GetData();
		}
	}
	FReflectedCall(const FReflectedCall&) = delete;
	FReflectedCall& operator=(const FReflectedCall&) = delete;

	bool IsValid() const { return Block != nullptr; }

	// The string parameter Name in the block.
	FString& Str(const TCHAR* Name) const { return *Parameter(Name)->ContainerPtrToValuePtr<FString>(Block); }
	bool& ReturnValue() const { return *reinterpret_cast<bool*>(Block + Function->ReturnValueOffset); }
	// The parameter Name in the block, as its native type.
	template <typename ValueType>
	ValueType& Value(const TCHAR* Name) const
	{
		return *Parameter(Name)->ContainerPtrToValuePtr<ValueType>(Block);
	}

	void Process() const { Target->ProcessEvent(Function, Block); }

	// Runs the thunk in a frame whose code designates, parameter by parameter, the named variable
	// of the block, or no variable for a null name. True when the thunk stepped past the end of
	// the parameters.
	bool RunScript(std::initializer_list<const TCHAR*> Designated) const
	{
		std::vector<uint8> Code;
		for (const TCHAR* Name : Designated)
		{
			if (!Name)
			{
				Code.push_back(EX_Nothing);
				continue;
			}
			const UProperty* Property = Parameter(Name);
			Code.push_back(EX_LocalVariable);
			const SIZE_T At = Code.size();
			Code.resize(At + sizeof(Property));
			std::memcpy(Code.data() + At, &Property, sizeof(Property));
		}
		Code.push_back(EX_EndFunctionParms);
		FFrame Stack(Target, Function, Block, Code.data());
		Function->Invoke(Target, Stack, Block + Function->ReturnValueOffset);
		return Stack.Code == Code.data() + Code.size();
	}

private:
	UProperty* Parameter(const TCHAR* Name) const
	{
		for (UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
		{
			if (Parm->GetFName() == FName(Name))
			{
				return Parm;
			}
		}
		checkf(false, "The function has no such parameter.");
		return nullptr;
	}

	UObject* Target;
	UFunction* Function;
	std::optional<FFunctionParameters> Parameters;
	uint8* Block = nullptr;
};
