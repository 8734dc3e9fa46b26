#pragma once

#include "ClassTable.h"
#include "Definitions.h"
#include "Manifest.h"
#include "ReflectError.h"

#include <vector>

// Resolves every class of the parsed module against the module itself and the manifests of the
// modules it depends on, checks the names it refers to and derives every flag. OutTable then
// knows every class the generated code names.
bool AnalyzeModule(FModuleDef& Module, const std::vector<FManifest>& Dependencies, FClassTable& OutTable,
                   FReflectError& OutError);

// The manifest of an analysed module, for the modules that depend on it.
FManifest MakeManifest(const FModuleDef& Module, const FClassTable& Table);
