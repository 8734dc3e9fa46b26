/*
 * Describes UBenchObject, its function Ping and its package to the object system, in the shape of
 * generated reflection code. The static records at the end hand over the class's accessors before
 * main runs. Construction happens later and follows the function pointers in the parameter tables:
 * the class leads to its parent, its package and Ping. Each Z_Construct function keeps its result
 * in a static pointer, so repeated calls give the same object.
 */
#include "BenchClasses.h"

#include "UObject/GeneratedCppIncludes.h"

UClass* Z_Construct_UClass_UBenchObject();
UPackage* Z_Construct_UPackage__Script_CoreUObjectBench();

void UBenchObject::StaticRegisterNativesUBenchObject()
{
	// The name ties the native function to the reflected one, so it has to match the "Ping" in
	// FuncParams and FuncInfo below.
	static const FNameNativePtrPair Funcs[] = {{"Ping", &UBenchObject::execPing}};
	FNativeFunctionRegistrar::RegisterFunctions(UBenchObject::StaticClass(), Funcs, ARRAY_COUNT(Funcs));
}

DEFINE_FUNCTION(UBenchObject::execPing)
{
	// Ends the reading of parameters from the script call. Ping has none, so nothing is fetched
	// before it, but it still has to come ahead of the native call.
	P_FINISH;
	P_NATIVE_BEGIN;
	P_THIS->Ping();
	P_NATIVE_END;
}

UFunction* Z_Construct_UFunction_UBenchObject_Ping()
{
	// Null until the first call. The construct call fills it in, and later calls skip the block
	// and return the stored pointer.
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		static const CodeGen::FFunctionParams FuncParams = {&CodeGen::AsObject<Z_Construct_UClass_UBenchObject>,
		                                                    "Ping",
		                                                    RF_Public | RF_Transient | RF_MarkAsNative,
		                                                    nullptr,
		                                                    (EFunctionFlags)0x00020401,
		                                                    0,
		                                                    nullptr,
		                                                    0,
		                                                    0,
		                                                    0};
		CodeGen::ConstructUFunction(ReturnFunction, FuncParams);
	}
	return ReturnFunction;
}

UClass* Z_Construct_UClass_UBenchObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		// What must exist before the class does: its parent class and its package. AsObject gives
		// functions with different return types one common signature, so they fit in one array.
		static UObject* (*const DependentSingletons[])() = {
		    &CodeGen::AsObject<Z_Construct_UClass_UObject>,
		    &CodeGen::AsObject<Z_Construct_UPackage__Script_CoreUObjectBench>};
		// Holds the address of the construct function, not its result. Ping's parameters name this
		// class as the outer in the same way, so the two can refer to each other without either
		// being built first.
		static const CodeGen::FClassFunctionLinkInfo FuncInfo[] = {{&Z_Construct_UFunction_UBenchObject_Ping, "Ping"}};
		static const CodeGen::FClassParams ClassParams = {&UBenchObject::StaticClass,
		                                                  DependentSingletons,
		                                                  ARRAY_COUNT(DependentSingletons),
		                                                  0x00000080u,
		                                                  FuncInfo,
		                                                  ARRAY_COUNT(FuncInfo),
		                                                  nullptr,
		                                                  0,
		                                                  nullptr,
		                                                  nullptr,
		                                                  nullptr,
		                                                  0};
		CodeGen::ConstructUClass(OuterClass, ClassParams);
	}
	return OuterClass;
}
// The number is repeated in the TClassCompiledInDefer record below; change both together.
IMPLEMENT_CLASS(UBenchObject, 0x0000B001);

UPackage* Z_Construct_UPackage__Script_CoreUObjectBench()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		// The package path also appears in DECLARE_CLASS and in the FCompiledInDefer record, and
		// all three have to stay identical.
		static const CodeGen::FPackageParams PackageParams = {
		    "/Script/CoreUObjectBench", PKG_CompiledIn, 0, 0, nullptr, 0};
		CodeGen::ConstructUPackage(ReturnPackage, PackageParams);
	}
	return ReturnPackage;
}

// These constructors run during static initialisation, before the object system is started, so
// they only queue the class. ProcessNewlyLoadedUObjects does the construction later.
static TClassCompiledInDefer<UBenchObject> Z_CompiledInDeferRecord_UBenchObject(TEXT("UBenchObject"),
                                                                                sizeof(UBenchObject), 0x0000B001);
static FCompiledInDefer Z_CompiledInDefer_UClass_UBenchObject(Z_Construct_UClass_UBenchObject,
                                                              &UBenchObject::StaticClass, TEXT("UBenchObject"),
                                                              TEXT("/Script/CoreUObjectBench"), false, nullptr,
                                                              nullptr);
