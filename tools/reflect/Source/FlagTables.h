#pragma once

#include "Definitions.h"
#include "ReflectError.h"

// Flag derivation, one table per flag family: specifiers of each marker, access sections and
// declaration forms. Unknown specifiers are errors, so that a typo never drops a flag silently.

// Fills Class.SpecifierFlags and Class.ConfigName from the UCLASS specifiers.
bool ApplyClassSpecifiers(FClassDef& Class, const std::string& File, FReflectError& OutError);

// The flags of the class params record, given the super class's record flags.
EClassFlags DeriveRecordClassFlags(const FClassDef& Class, EClassFlags SuperRecordFlags, bool bHasInstancedProperty);

// The flags DECLARE_CLASS hands to the static-class builder (without the intrinsic bit COMPILED_IN_FLAGS adds).
EClassFlags DeriveStaticClassFlags(EClassFlags RecordFlags);

// Fills Function.Flags, Function.ReturnFlags, Function.bEvent and every parameter's flags.
bool DeriveFunctionFlags(FFunctionDef& Function, const std::string& File, FReflectError& OutError);

// Fills Property.Flags; bInstancedClass: the property points to a DefaultToInstanced class.
bool DerivePropertyFlags(FPropertyDef& Property, bool bInstancedClass, const std::string& File,
                         FReflectError& OutError);
