/*
 * Turns a call frame into ordinary C++ variables for a native thunk. Each P_GET macro declares a
 * variable with a default value and lets Stack fill it, P_FINISH ends the reading, and the native
 * call then goes through P_THIS. Every read advances the frame, so a macro left out or swapped
 * gives the later parameters the wrong values.
 */
#pragma once

#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

// Parameter reading inside a native thunk (DEFINE_FUNCTION), in declaration order.

#define P_GET_PROPERTY(PropertyType, ParamName)                                                                        \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue();                                        \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

// Writes through the reference reach the caller's variable if the frame designates one. Otherwise
// they land in the temporary and are lost when the thunk returns.
#define P_GET_PROPERTY_REF(PropertyType, ParamName)                                                                    \
	PropertyType::TCppType ParamName##Temp = PropertyType::GetDefaultPropertyValue();                                  \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);

#define P_GET_UBOOL(ParamName)                                                                                         \
	bool ParamName = false;                                                                                            \
	Stack.StepCompiledIn<UBoolProperty>(&ParamName);

#define P_GET_UBOOL_REF(ParamName)                                                                                     \
	bool ParamName##Temp = false;                                                                                      \
	bool& ParamName = Stack.StepCompiledInRef<UBoolProperty, bool>(&ParamName##Temp);

#define P_GET_OBJECT(ObjectType, ParamName)                                                                            \
	ObjectType* ParamName = nullptr;                                                                                   \
	Stack.StepCompiledIn<UObjectProperty>(&ParamName);

#define P_GET_STRUCT(StructType, ParamName)                                                                            \
	StructType ParamName = StructType();                                                                               \
	Stack.StepCompiledIn<UStructProperty>(&ParamName);

// The temporary must be a named local, since the reference may be bound to it until the thunk
// ends.
#define P_GET_STRUCT_REF(StructType, ParamName)                                                                        \
	StructType ParamName##Temp = StructType();                                                                         \
	StructType& ParamName = Stack.StepCompiledInRef<UStructProperty, StructType>(&ParamName##Temp);

// Steps past the end-of-parameters mark when the frame has code.
#define P_FINISH Stack.Code += !!Stack.Code;

// ThisClass comes from DECLARE_CLASS, so this works only inside a member of a reflected class.
#define P_THIS ((ThisClass*)Context)

// Opens a scope that P_NATIVE_END closes, so the two must be used as a pair.
#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
