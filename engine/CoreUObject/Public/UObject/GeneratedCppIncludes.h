/*
 * Gathers the reflection headers for generated code and declares the construct functions of the
 * base object, its package and FVector, so that such code can refer to them without their
 * definitions.
 */
#pragma once

// Everything a generated .gen.cpp needs.
#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Package.h"
#include "UObject/ReflectionRecords.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
COREUOBJECT_API UPackage* Z_Construct_UPackage__Script_CoreUObject();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
