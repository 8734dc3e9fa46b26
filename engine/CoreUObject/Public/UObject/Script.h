#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
struct FFrame;

// The native form of a reflected function: the thunk the script machine calls.
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, RESULT_DECL);

// Instructions of the engine's script code, as far as native thunks read it.
enum EExprToken : uint8
{
	// Followed by the address of a UProperty: designates that variable of the frame's locals.
	EX_LocalVariable = 0x00,
	// Designates no variable: a by-reference parameter then uses the thunk's temporary.
	EX_Nothing = 0x0B,
	// Marks the end of a call's parameters.
	EX_EndFunctionParms = 0x16,
};

// Passed to the virtual-table hook of a class; no class here builds an instance from it.
class FVTableHelper
{
};

// Told about the objects an instance refers to beyond its reflected properties.
class FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	virtual void HandleObjectReference(UObject*& Object) = 0;
};
