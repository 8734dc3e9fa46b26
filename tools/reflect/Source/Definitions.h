#pragma once

#include "UObject/ObjectMacros.h"

#include <string>
#include <vector>

// The plain definitions the parser fills and the printers read. Derived values (flags, resolved
// classes) are filled in by the analysis once every header of the module has been parsed.

enum class EAccess : uint8
{
	Public,
	Protected,
	Private,
};

// One entry of a marker's specifier list: `EditAnywhere`, `config=Game`, `meta=(...)`.
struct FSpecifier
{
	std::string Key;
	std::string Value;
	bool bHasValue = false;
	int32 Line = 0;
};

enum class EValueKind : uint8
{
	Float,
	Int,
	Bool,
	// `uint8 bFlag : 1` or `uint32 bFlag : 1`: one bit of a bit-field.
	BitfieldBool,
	Struct,
	Str,
	Class,
	Object,
};

// A value type as declared: a property's type, a parameter's or a return value's.
struct FTypeDef
{
	EValueKind Kind = EValueKind::Int;
	// Struct: the struct's name; Object: the pointee class; Class: the meta class (UObject for `UClass*`).
	std::string ClassName;
	// Spelled `TSubclassOf<T>` rather than `UClass*`.
	bool bSubclassOf = false;
	bool bConst = false;
	bool bReference = false;
};

struct FPropertyDef
{
	std::string Name;
	int32 Line = 0;
	FTypeDef Type;
	EAccess Access = EAccess::Public;
	std::vector<FSpecifier> Specifiers;
	EPropertyFlags Flags = CPF_None;
};

struct FFunctionDef
{
	std::string Name;
	int32 Line = 0;
	EAccess Access = EAccess::Public;
	std::vector<FSpecifier> Specifiers;
	bool bStatic = false;
	bool bVirtual = false;
	bool bConst = false;
	bool bEvent = false;
	bool bHasReturn = false;
	FTypeDef ReturnType;
	std::vector<FPropertyDef> Params;
	EFunctionFlags Flags = FUNC_None;
	EPropertyFlags ReturnFlags = CPF_None;
};

enum class EConstructorKind : uint8
{
	// Nothing declared: the generated body declares the object-initializer constructor.
	None,
	Default,
	ObjectInitializer,
};

struct FClassDef
{
	std::string Name;
	std::string SuperName;
	int32 Line = 0;
	int32 BodyLine = 0;
	bool bHasApi = false;
	std::string ApiMacro;
	std::vector<FSpecifier> Specifiers;
	std::string ConfigName;
	EConstructorKind Constructor = EConstructorKind::None;
	std::vector<FFunctionDef> Functions;
	std::vector<FPropertyDef> Properties;

	// Own flags from the specifiers; filled by the analysis together with the two below.
	EClassFlags SpecifierFlags = CLASS_None;
	EClassFlags RecordFlags = CLASS_None;
	EClassFlags StaticFlags = CLASS_None;

	// The name without its one-letter type prefix, under which the engine knows the class.
	std::string ReflectedName() const { return Name.substr(1); }
};

struct FHeaderDef
{
	std::string Path;
	// How generated code includes the header, e.g. "GameFramework/Actor.h".
	std::string IncludeName;
	// The file name without folder and extension, e.g. "Actor".
	std::string BaseName;
	std::vector<FClassDef> Classes;
};

struct FModuleDef
{
	std::string Name;
	std::string Package;
	std::string ApiMacro;
	std::vector<FHeaderDef> Headers;
};
