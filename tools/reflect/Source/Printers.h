#pragma once

#include "ClassTable.h"
#include "Definitions.h"

#include <string>
#include <vector>

// The parts PrintModule puts together; each printer lays out one kind of generated file.

// The `#define <FileId>_<Line>_GENERATED_BODY` block of one class.
std::string PrintClassBody(const FModuleDef& Module, const FHeaderDef& Header, const FClassDef& Class);
std::string PrintGeneratedHeader(const FModuleDef& Module, const FHeaderDef& Header,
                                 const std::vector<std::string>& ClassBodies);

// Everything the .gen.cpp holds for one class, up to its IMPLEMENT_CLASS line.
std::string PrintClassSource(const FModuleDef& Module, const FClassDef& Class);
// The construct functions a .gen.cpp names without defining them, declared at its top.
std::string PrintSourceDeclarations(const FModuleDef& Module, const FHeaderDef& Header, const FClassTable& Table);
std::string PrintImplementClass(const FClassDef& Class, uint32 DeclarationCrc);

struct FClassRegistration
{
	const FClassDef* Class;
	uint32 DeclarationCrc;
};
std::string PrintModuleInit(const FModuleDef& Module, const std::vector<FClassRegistration>& Registrations,
                            uint32 BodyCrc, uint32 DeclarationsCrc);
