#pragma once

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/ReflectionRecords.h"

namespace CodeGen
{
// Adaptors that let a generated list of UObject* (*)() hold class and package construct
// functions without calling through a cast function pointer.
template <UClass* (*Fn)()>
UObject* AsObject()
{
	return static_cast<UObject*>(Fn());
}

template <UPackage* (*Fn)()>
UObject* AsObject()
{
	return static_cast<UObject*>(Fn());
}

template <UScriptStruct* (*Fn)()>
UObject* AsObject()
{
	return static_cast<UObject*>(Fn());
}
} // namespace CodeGen
