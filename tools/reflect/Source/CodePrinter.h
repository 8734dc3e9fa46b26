#pragma once

#include "ClassTable.h"
#include "Definitions.h"

#include <string>
#include <vector>

struct FGeneratedFile
{
	std::string Name;
	std::string Text;
};

// Prints every file of an analysed module: X.generated.h and X.gen.cpp per header, in header
// order, then <Module>.init.gen.cpp.
std::vector<FGeneratedFile> PrintModule(const FModuleDef& Module, const FClassTable& Table);
