#pragma once

#include "Definitions.h"

#include <string>

// The names and spellings generated code uses, shared by the printers.
namespace CodeNames
{
std::string ClassConstruct(const std::string& ClassName);
std::string ClassNoRegister(const std::string& ClassName);
std::string ClassStatics(const std::string& ClassName);
std::string FunctionConstruct(const FClassDef& Class, const FFunctionDef& Function);
std::string ParmsStruct(const FClassDef& Class, const FFunctionDef& Function);
std::string PackageConstruct(const std::string& Package);
// The identifier GENERATED_BODY pastes with the line: "Korvel_MyCharacter_h".
std::string FileId(const std::string& Module, const std::string& BaseName);

// The C++ type that holds the value: a parms struct member, a return value.
std::string StorageType(const FTypeDef& Type);
// A parameter as the header declares it: "const FString& Name".
std::string ParamDeclaration(const FPropertyDef& Param);
// The record kind (CodeGen::EPropertyKind) and record struct (CodeGen::F...PropertyParams) of a value.
const char* RecordKind(EValueKind Kind);
const char* RecordStruct(EValueKind Kind);

std::string Hex32(uint32 Value);
std::string Hex64(uint64 Value);
} // namespace CodeNames
