#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UFunction;
class UPackage;
class UScriptStruct;

// Constant descriptions that the reflection generator writes for every class, function and
// property; the builders below turn them into objects when the engine first asks for them.
namespace CodeGen
{
enum class EPropertyKind : uint8
{
	Float,
	Int,
	Bool,
	Object,
	Class,
	Struct,
	Str,
};

struct FPropertyParamsBase
{
	EPropertyKind Kind;
	const char* NameUTF8;
	EObjectFlags ObjectFlags;
	EPropertyFlags PropertyFlags;
	int32 ArrayDim;
	const char* RepNotifyFuncUTF8;
};

struct FPropertyParamsBaseWithOffset : FPropertyParamsBase
{
	int32 Offset;
};

struct FFloatPropertyParams : FPropertyParamsBaseWithOffset
{
};

struct FIntPropertyParams : FPropertyParamsBaseWithOffset
{
};

struct FStrPropertyParams : FPropertyParamsBaseWithOffset
{
};

// A bool has no offset of its own: the builder finds its byte and bit by calling SetBitFunc on
// a zeroed block of SizeOfOuter bytes.
struct FBoolPropertyParams : FPropertyParamsBase
{
	uint32 ElementSize;
	SIZE_T SizeOfOuter;
	bool bIsNativeBool;
	void (*SetBitFunc)(void* Outer);
};

struct FObjectPropertyParams : FPropertyParamsBaseWithOffset
{
	UClass* (*ClassFunc)();
};

struct FClassPropertyParams : FPropertyParamsBaseWithOffset
{
	UClass* (*ClassFunc)();
	UClass* (*MetaClassFunc)();
};

struct FStructPropertyParams : FPropertyParamsBaseWithOffset
{
	UScriptStruct* (*ScriptStructFunc)();
};

struct FFunctionParams
{
	UObject* (*OuterFunc)();
	const char* NameUTF8;
	EObjectFlags ObjectFlags;
	UFunction* (*SuperFunc)();
	EFunctionFlags FunctionFlags;
	SIZE_T StructureSize;
	// Listed last-declared first.
	const FPropertyParamsBase* const* PropertyArray;
	int32 NumProperties;
	uint16 RPCId;
	uint16 RPCResponseId;
};

struct FClassFunctionLinkInfo
{
	UFunction* (*CreateFuncPtr)();
	const char* FuncNameUTF8;
};

struct FImplementedInterfaceParams
{
	UClass* (*ClassFunc)();
	int32 Offset;
	bool bImplementedByK2;
};

struct FCppClassTypeInfoStatic
{
	bool bIsAbstract;
};

struct FClassParams
{
	UClass* (*ClassNoRegisterFunc)();
	// Run in order before the class is built: its super class's construct function, then the
	// construct function of its package.
	UObject* (*const* DependencySingletonFuncArray)();
	int32 NumDependencySingletons;
	uint32 ClassFlags;
	const FClassFunctionLinkInfo* FunctionLinkArray;
	int32 NumFunctions;
	// Listed last-declared first.
	const FPropertyParamsBase* const* PropertyArray;
	int32 NumProperties;
	const char* ClassConfigNameUTF8;
	const FCppClassTypeInfoStatic* CppClassInfo;
	const FImplementedInterfaceParams* ImplementedInterfaceArray;
	int32 NumImplementedInterfaces;
};

struct FPackageParams
{
	const char* NameUTF8;
	uint32 PackageFlags;
	uint32 BodyCRC;
	uint32 DeclarationsCRC;
	UObject* (*const* SingletonFuncArray)();
	int32 NumSingletons;
};

// The function builder: creates the function once and stores it in OutFunction.
COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
// The class builder: completes the class's reflection once and stores it in OutClass.
COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
// Package completion: finds the existing package of that name, stores it in OutPackage, adds the
// flags and sets its GUID from the two hashes.
COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
} // namespace CodeGen
