/*
 * Spells the identifiers, types and constants that generated code contains. The functions keep no
 * state and derive the text from their arguments alone, so a declaration and its uses match as
 * long as both take the name from here. The switches treat a bool and a bit-field bool alike.
 */
#include "CodeNames.h"

#include <cstdio>

namespace CodeNames
{
std::string ClassConstruct(const std::string& ClassName)
{
	return "Z_Construct_UClass_" + ClassName;
}

std::string ClassNoRegister(const std::string& ClassName)
{
	return ClassConstruct(ClassName) + "_NoRegister";
}

std::string ClassStatics(const std::string& ClassName)
{
	return ClassConstruct(ClassName) + "_Statics";
}

// Class "UShape" and function "Turn" give "Z_Construct_UFunction_UShape_Turn". ParmsStruct starts
// from ReflectedName instead of Name.
std::string FunctionConstruct(const FClassDef& Class, const FFunctionDef& Function)
{
	return "Z_Construct_UFunction_" + Class.Name + "_" + Function.Name;
}

std::string ParmsStruct(const FClassDef& Class, const FFunctionDef& Function)
{
	return Class.ReflectedName() + "_event" + Function.Name + "_Parms";
}

std::string PackageConstruct(const std::string& Package)
{
	std::string Name = "Z_Construct_UPackage_";
	for (const char C : Package)
	{
		// The leading slash is replaced too, so "/Script/Korvel" ends in two underscores and the
		// rest: "Z_Construct_UPackage__Script_Korvel".
		Name += C == '/' ? '_' : C;
	}
	return Name;
}

std::string FileId(const std::string& Module, const std::string& BaseName)
{
	std::string Id = Module + "_";
	for (const char C : BaseName)
	{
		// Compares ASCII ranges directly, so the locale has no influence. Module "Test" and base
		// name "My-File" give "Test_My_File_h".
		const bool bIdentifierChar = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
		Id += bIdentifierChar ? C : '_';
	}
	return Id + "_h";
}

std::string StorageType(const FTypeDef& Type)
{
	switch (Type.Kind)
	{
		case EValueKind::Float:
			return "float";
		case EValueKind::Int:
			return "int32";
		case EValueKind::Bool:
		case EValueKind::BitfieldBool:
			// A bit-field is stored as a whole bool once it is a parameter or return value.
			return "bool";
		case EValueKind::Struct:
			return Type.ClassName;
		case EValueKind::Str:
			return "FString";
		case EValueKind::Class:
			// The class named by the type is dropped here; each class reference is held as a plain
			// UClass pointer.
			return "UClass*";
		case EValueKind::Object:
			return Type.ClassName + "*";
	}
	return "";
}

std::string ParamDeclaration(const FPropertyDef& Param)
{
	// Const and reference are added here because StorageType leaves them out, as a parms struct
	// holds the value itself.
	std::string Text = Param.Type.bConst ? "const " : "";
	Text += StorageType(Param.Type);
	if (Param.Type.bReference)
	{
		Text += "&";
	}
	return Text + " " + Param.Name;
}

const char* RecordKind(EValueKind Kind)
{
	switch (Kind)
	{
		case EValueKind::Float:
			return "CodeGen::EPropertyKind::Float";
		case EValueKind::Int:
			return "CodeGen::EPropertyKind::Int";
		case EValueKind::Bool:
		case EValueKind::BitfieldBool:
			return "CodeGen::EPropertyKind::Bool";
		case EValueKind::Struct:
			return "CodeGen::EPropertyKind::Struct";
		case EValueKind::Str:
			return "CodeGen::EPropertyKind::Str";
		case EValueKind::Class:
			return "CodeGen::EPropertyKind::Class";
		case EValueKind::Object:
			return "CodeGen::EPropertyKind::Object";
	}
	return "";
}

// Keep the cases in step with RecordKind, as the two together describe one record.
const char* RecordStruct(EValueKind Kind)
{
	switch (Kind)
	{
		case EValueKind::Float:
			return "CodeGen::FFloatPropertyParams";
		case EValueKind::Int:
			return "CodeGen::FIntPropertyParams";
		case EValueKind::Bool:
		case EValueKind::BitfieldBool:
			return "CodeGen::FBoolPropertyParams";
		case EValueKind::Struct:
			return "CodeGen::FStructPropertyParams";
		case EValueKind::Str:
			return "CodeGen::FStrPropertyParams";
		case EValueKind::Class:
			return "CodeGen::FClassPropertyParams";
		case EValueKind::Object:
			return "CodeGen::FObjectPropertyParams";
	}
	return "";
}

std::string Hex32(uint32 Value)
{
	char Text[16];
	// Always eight digits, so 255 becomes "0x000000FF"; with the terminator that takes 11 of the
	// 16 characters.
	std::snprintf(Text, sizeof(Text), "0x%08X", Value);
	return Text;
}

std::string Hex64(uint64 Value)
{
	char Text[24];
	// The cast matches the argument to %llX whatever type uint64 stands for.
	std::snprintf(Text, sizeof(Text), "0x%016llX", static_cast<unsigned long long>(Value));
	return Text;
}
} // namespace CodeNames
