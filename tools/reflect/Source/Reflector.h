#pragma once

#include "CodePrinter.h"
#include "Definitions.h"
#include "Manifest.h"
#include "ReflectError.h"

#include <string>
#include <vector>

struct FReflectOptions
{
	std::string Module;
	std::string Package;
	std::string ApiMacro;
	// Folders the module's headers are included from; a header's include name is its path
	// relative to the first that holds it. With none, headers are included by file name.
	std::vector<std::string> IncludeRoots;
};

struct FHeaderSource
{
	std::string Path;
	std::string Text;
};

struct FReflectResult
{
	// The analysed definitions, every flag derived.
	FModuleDef Module;
	// X.generated.h and X.gen.cpp per header, <Module>.init.gen.cpp and <Module>.manifest.
	std::vector<FGeneratedFile> Files;
};

// The whole generator over text in memory: tokens, definitions, analysis, printed files. Never
// throws and never crashes on malformed input: every failure is an error at a file and line.
bool ReflectModule(const FReflectOptions& Options, const std::vector<FHeaderSource>& Headers,
                   const std::vector<FManifest>& Dependencies, FReflectResult& OutResult, FReflectError& OutError);
