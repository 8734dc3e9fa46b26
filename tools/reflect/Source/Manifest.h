#pragma once

#include "ReflectError.h"
#include "UObject/ObjectMacros.h"

#include <string>
#include <vector>

// What a dependent module needs to know of a class that lives in another module.
struct FClassInfo
{
	std::string Name;
	std::string SuperName;
	EClassFlags RecordFlags = CLASS_None;
	// The effective configuration name: the class's own or the one it inherits.
	std::string ConfigName;
};

// The classes one module describes; written beside its generated code, read by the modules that
// depend on it. A line-based text file:
//   module <Name> <Package> <ApiMacro>
//   class <Name> <SuperName> <RecordFlags as 0x%08X> <ConfigName>
struct FManifest
{
	std::string Module;
	std::string Package;
	std::string ApiMacro;
	std::vector<FClassInfo> Classes;
};

std::string WriteManifest(const FManifest& Manifest);
bool ReadManifest(const std::string& File, const std::string& Text, FManifest& OutManifest, FReflectError& OutError);
