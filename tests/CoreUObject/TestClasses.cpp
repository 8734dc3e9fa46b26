/*
 * Supplies two reflected classes for the tests, together with their hand-laid reflection data.
 * Static objects at the end register both classes before main runs. StaticClass later creates a
 * class object and runs its native registration callback, which maps function names to exec
 * thunks. The Z_Construct functions then complete the package, classes and functions from constant
 * parameter records, each keeping its result in a static pointer. At call time a thunk reads its
 * parameters from the frame, calls the C++ method and stores the result.
 */
#include "TestClasses.h"

#include "UObject/GeneratedCppIncludes.h"

// A function-local static is created on first use, so the log exists for a callback however early
// it runs. The reference lets callbacks append and tests read the same vector.
std::vector<std::string>& NativeRegistrationLog()
{
	static std::vector<std::string> Log;
	return Log;
}

// Null until UTestObject's registration callback stores the class it was run for.
UClass* GTestObjectClassSeenByCallback = nullptr;

// Speed gets a non-zero default that tests can tell from cleared memory. ConstructedAs takes the
// class from the initializer, so a UTestDerived instance records UTestDerived although this base
// constructor sets the field.
UTestObject::UTestObject(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	Speed = 1.0f;
	ConstructedAs = ObjectInitializer.GetClass();
}

// Out is written whatever the result: "Hi" gives "Hi!" and true, while an empty Text gives "!" and
// false.
bool UTestObject::Fill(FString Text, FString& Out)
{
	Out = Text + TEXT("!");
	return !Text.IsEmpty();
}

// Memory layout of one call to Fill: parameters in declaration order, result last. The property
// records below take their offsets and sizes from this struct, so a changed signature must be
// changed here, in the records, in the thunk and in any block a test passes to ProcessEvent.
struct TestObject_eventFill_Parms
{
	FString Text;
	FString Out;
	bool ReturnValue;
};
struct TestObject_eventSum_Parms
{
	int32 A;
	float B;
	float ReturnValue;
};
// Move returns nothing, so the block ends with its out parameter and has no ReturnValue.
struct TestObject_eventMove_Parms
{
	FVector V;
	FVector Moved;
};
struct TestObject_eventFlagIt_Parms
{
	bool In;
	bool Out;
};

// Runs while the class is being built, so StaticClass() must already return the new class object
// at this point instead of starting to build it again. The global and the log entry let the tests
// see both facts.
void UTestObject::StaticRegisterNativesUTestObject()
{
	UClass* Class = UTestObject::StaticClass();
	GTestObjectClassSeenByCallback = Class;
	NativeRegistrationLog().push_back("TestObject");
	// Each name matches the one in the function's FFunctionParams and in FuncInfo; rename a
	// function in all three places together.
	static const FNameNativePtrPair Funcs[] = {
	    {"Ping", &UTestObject::execPing}, {"Fill", &UTestObject::execFill},     {"Sum", &UTestObject::execSum},
	    {"Move", &UTestObject::execMove}, {"FlagIt", &UTestObject::execFlagIt},
	};
	FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, ARRAY_COUNT(Funcs));
}

// UTestDerived has no native functions of its own, so the log entry is the whole callback.
void UTestDerived::StaticRegisterNativesUTestDerived()
{
	NativeRegistrationLog().push_back("TestDerived");
}

// Even without parameters the thunk needs P_FINISH, which moves the frame's code past the
// end-of-parameters instruction. A frame holding just that one byte ends up at Code + 1.
DEFINE_FUNCTION(UTestObject::execPing)
{
	P_FINISH;
	P_NATIVE_BEGIN;
	P_THIS->Ping();
	P_NATIVE_END;
}

// The reads must follow the declared parameter order, because each takes the next parameter from
// the frame. Text becomes a local copy, so the caller's string stays as it was. Z_Param_Out_Out
// refers to the variable the frame designates, or to a local temporary if it designates none.
// P_FINISH comes after the last read and before the call.
DEFINE_FUNCTION(UTestObject::execFill)
{
	P_GET_PROPERTY(UStrProperty, Z_Param_Text);
	P_GET_PROPERTY_REF(UStrProperty, Z_Param_Out_Out);
	P_FINISH;
	P_NATIVE_BEGIN;
	*(bool*)Z_Param__Result = P_THIS->Fill(Z_Param_Text, Z_Param_Out_Out);
	P_NATIVE_END;
}

DEFINE_FUNCTION(UTestObject::execSum)
{
	P_GET_PROPERTY(UIntProperty, Z_Param_A);
	P_GET_PROPERTY(UFloatProperty, Z_Param_B);
	P_FINISH;
	P_NATIVE_BEGIN;
	*(float*)Z_Param__Result = P_THIS->Sum(Z_Param_A, Z_Param_B);
	P_NATIVE_END;
}

DEFINE_FUNCTION(UTestObject::execMove)
{
	P_GET_STRUCT(FVector, Z_Param_V);
	P_GET_STRUCT_REF(FVector, Z_Param_Out_Moved);
	P_FINISH;
	P_NATIVE_BEGIN;
	P_THIS->Move(Z_Param_V, Z_Param_Out_Moved);
	P_NATIVE_END;
}

// The out flag is taken by reference, so what FlagIt assigns reaches the caller's block: a call
// with both flags true leaves Out false.
DEFINE_FUNCTION(UTestObject::execFlagIt)
{
	P_GET_UBOOL(Z_Param_In);
	P_GET_UBOOL_REF(Z_Param_Out_Out);
	P_FINISH;
	P_NATIVE_BEGIN;
	P_THIS->FlagIt(Z_Param_In, Z_Param_Out_Out);
	P_NATIVE_END;
}

namespace
{
constexpr EObjectFlags RecordFlags = RF_Public | RF_Transient | RF_MarkAsNative;
// The parameter flags build on each other: OutParm is InParm plus one bit (0x080 to 0x180), and
// ReturnParm is OutParm plus one more (0x580). A return value therefore also carries the out
// parameter's bit. Field, for class members, has none of these three bits.
constexpr EPropertyFlags InParm = EPropertyFlags(0x0010000000000080);
constexpr EPropertyFlags OutParm = EPropertyFlags(0x0010000000000180);
constexpr EPropertyFlags ReturnParm = EPropertyFlags(0x0010000000000580);
constexpr EPropertyFlags Field = EPropertyFlags(0x0010000000000005);

// Bool records hold a setter and the size of the enclosing type where other records hold an
// offset. Offsets cannot be taken of bit-fields, and this form serves those and plain bools alike.
BOOL_SETBIT_FUNCTION_ATTRIBUTE void Fill_ReturnValue_SetBit(void* Obj)
{
	((TestObject_eventFill_Parms*)Obj)->ReturnValue = 1;
}
BOOL_SETBIT_FUNCTION_ATTRIBUTE void FlagIt_In_SetBit(void* Obj)
{
	((TestObject_eventFlagIt_Parms*)Obj)->In = 1;
}
BOOL_SETBIT_FUNCTION_ATTRIBUTE void FlagIt_Out_SetBit(void* Obj)
{
	((TestObject_eventFlagIt_Parms*)Obj)->Out = 1;
}
} // namespace

// Builds the function object on the first call and returns the stored pointer afterwards. The
// record names the class builder as owner, while the class record lists this function. That circle
// is harmless to set up because both sides store function addresses and call nothing while the
// records are initialised.
UFunction* Z_Construct_UFunction_UTestObject_Ping()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// With no parameters there is no block: the size is 0 and the property table is null with
		// a count of 0.
		static const CodeGen::FFunctionParams FuncParams = {&CodeGen::AsObject<Z_Construct_UClass_UTestObject>,
		                                                    "Ping",
		                                                    RecordFlags,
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

UFunction* Z_Construct_UFunction_UTestObject_Fill()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// The sizes are those of the bool itself and of the whole parameter block that the setter
		// writes into; true marks a real bool, not a bit-field.
		static const CodeGen::FBoolPropertyParams NewProp_ReturnValue = {
		    {CodeGen::EPropertyKind::Bool, "ReturnValue", RecordFlags, ReturnParm, 1, nullptr},
		    sizeof(bool),
		    sizeof(TestObject_eventFill_Parms),
		    true,
		    &Fill_ReturnValue_SetBit};
		static const CodeGen::FStrPropertyParams NewProp_Out = {
		    {{CodeGen::EPropertyKind::Str, "Out", RecordFlags, OutParm, 1, nullptr},
		     STRUCT_OFFSET(TestObject_eventFill_Parms, Out)}};
		static const CodeGen::FStrPropertyParams NewProp_Text = {
		    {{CodeGen::EPropertyKind::Str, "Text", RecordFlags, InParm, 1, nullptr},
		     STRUCT_OFFSET(TestObject_eventFill_Parms, Text)}};
		// Listed from last to first: result, Out, Text. The other function tables here use the
		// same reversed order, so a new parameter's record goes in the mirror image of its place
		// in the struct.
		static const CodeGen::FPropertyParamsBase* const PropPointers[] = {&NewProp_ReturnValue, &NewProp_Out,
		                                                                   &NewProp_Text};
		// Fill, Move and FlagIt, the functions with an OutParm record, share the flags 0x00420401,
		// which is Ping's 0x00020401 plus one bit. Sum has a result but no out parameter and lacks
		// that bit.
		static const CodeGen::FFunctionParams FuncParams = {&CodeGen::AsObject<Z_Construct_UClass_UTestObject>,
		                                                    "Fill",
		                                                    RecordFlags,
		                                                    nullptr,
		                                                    (EFunctionFlags)0x00420401,
		                                                    sizeof(TestObject_eventFill_Parms),
		                                                    PropPointers,
		                                                    ARRAY_COUNT(PropPointers),
		                                                    0,
		                                                    0};
		CodeGen::ConstructUFunction(ReturnFunction, FuncParams);
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_UTestObject_Sum()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// With 4-byte int32 and float, A sits at offset 0, B at 4 and the result at 8, giving a
		// 12-byte block.
		static const CodeGen::FFloatPropertyParams NewProp_ReturnValue = {
		    {{CodeGen::EPropertyKind::Float, "ReturnValue", RecordFlags, ReturnParm, 1, nullptr},
		     STRUCT_OFFSET(TestObject_eventSum_Parms, ReturnValue)}};
		static const CodeGen::FFloatPropertyParams NewProp_B = {
		    {{CodeGen::EPropertyKind::Float, "B", RecordFlags, InParm, 1, nullptr},
		     STRUCT_OFFSET(TestObject_eventSum_Parms, B)}};
		static const CodeGen::FIntPropertyParams NewProp_A = {
		    {{CodeGen::EPropertyKind::Int, "A", RecordFlags, InParm, 1, nullptr},
		     STRUCT_OFFSET(TestObject_eventSum_Parms, A)}};
		static const CodeGen::FPropertyParamsBase* const PropPointers[] = {&NewProp_ReturnValue, &NewProp_B,
		                                                                   &NewProp_A};
		static const CodeGen::FFunctionParams FuncParams = {&CodeGen::AsObject<Z_Construct_UClass_UTestObject>,
		                                                    "Sum",
		                                                    RecordFlags,
		                                                    nullptr,
		                                                    (EFunctionFlags)0x40020401,
		                                                    sizeof(TestObject_eventSum_Parms),
		                                                    PropPointers,
		                                                    ARRAY_COUNT(PropPointers),
		                                                    0,
		                                                    0};
		CodeGen::ConstructUFunction(ReturnFunction, FuncParams);
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_UTestObject_Move()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// A struct property also names the builder of its struct type. Only the address is stored,
		// so FVector's description need not exist when this record is initialised.
		static const CodeGen::FStructPropertyParams NewProp_Moved = {
		    {{CodeGen::EPropertyKind::Struct, "Moved", RecordFlags, OutParm, 1, nullptr},
		     STRUCT_OFFSET(TestObject_eventMove_Parms, Moved)},
		    &Z_Construct_UScriptStruct_FVector};
		static const CodeGen::FStructPropertyParams NewProp_V = {
		    {{CodeGen::EPropertyKind::Struct, "V", RecordFlags, InParm, 1, nullptr},
		     STRUCT_OFFSET(TestObject_eventMove_Parms, V)},
		    &Z_Construct_UScriptStruct_FVector};
		static const CodeGen::FPropertyParamsBase* const PropPointers[] = {&NewProp_Moved, &NewProp_V};
		static const CodeGen::FFunctionParams FuncParams = {&CodeGen::AsObject<Z_Construct_UClass_UTestObject>,
		                                                    "Move",
		                                                    RecordFlags,
		                                                    nullptr,
		                                                    (EFunctionFlags)0x00420401,
		                                                    sizeof(TestObject_eventMove_Parms),
		                                                    PropPointers,
		                                                    ARRAY_COUNT(PropPointers),
		                                                    0,
		                                                    0};
		CodeGen::ConstructUFunction(ReturnFunction, FuncParams);
	}
	return ReturnFunction;
}

UFunction* Z_Construct_UFunction_UTestObject_FlagIt()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// In and Out have the same type and enclosing size; the setter is what tells the two
		// records apart, so each must be paired with its own.
		static const CodeGen::FBoolPropertyParams NewProp_Out = {
		    {CodeGen::EPropertyKind::Bool, "Out", RecordFlags, OutParm, 1, nullptr},
		    sizeof(bool),
		    sizeof(TestObject_eventFlagIt_Parms),
		    true,
		    &FlagIt_Out_SetBit};
		static const CodeGen::FBoolPropertyParams NewProp_In = {
		    {CodeGen::EPropertyKind::Bool, "In", RecordFlags, InParm, 1, nullptr},
		    sizeof(bool),
		    sizeof(TestObject_eventFlagIt_Parms),
		    true,
		    &FlagIt_In_SetBit};
		static const CodeGen::FPropertyParamsBase* const PropPointers[] = {&NewProp_Out, &NewProp_In};
		static const CodeGen::FFunctionParams FuncParams = {&CodeGen::AsObject<Z_Construct_UClass_UTestObject>,
		                                                    "FlagIt",
		                                                    RecordFlags,
		                                                    nullptr,
		                                                    (EFunctionFlags)0x00420401,
		                                                    sizeof(TestObject_eventFlagIt_Parms),
		                                                    PropPointers,
		                                                    ARRAY_COUNT(PropPointers),
		                                                    0,
		                                                    0};
		CodeGen::ConstructUFunction(ReturnFunction, FuncParams);
	}
	return ReturnFunction;
}

// Setters for the class's bool members, all working on a UTestObject address. Assigning 1 to one
// member leaves its neighbours unchanged, even where several share a byte.
struct Z_Construct_UClass_UTestObject_Statics
{
	BOOL_SETBIT_FUNCTION_ATTRIBUTE static void NewProp_bNative_SetBit(void* Obj) { ((UTestObject*)Obj)->bNative = 1; }
	BOOL_SETBIT_FUNCTION_ATTRIBUTE static void NewProp_bBitA_SetBit(void* Obj) { ((UTestObject*)Obj)->bBitA = 1; }
	BOOL_SETBIT_FUNCTION_ATTRIBUTE static void NewProp_bBitB_SetBit(void* Obj) { ((UTestObject*)Obj)->bBitB = 1; }
};

// Returns the class object without asking for its construction, so the result may still lack
// functions, properties and a package.
UClass* Z_Construct_UClass_UTestObject_NoRegister()
{
	return UTestObject::StaticClass();
}

// Completes the class that StaticClass created: the record passes StaticClass's address, and
// afterwards StaticClass() and this function give the same object. The static pointer makes later
// calls return at once, so every caller may ask for the class without tracking whether it was
// built.
UClass* Z_Construct_UClass_UTestObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		// Builders for what the class needs: its super class, then its package. They return
		// different pointer types, so AsObject wraps each one to fit an array of functions
		// returning UObject*.
		static UObject* (*const DependentSingletons[])() = {
		    &CodeGen::AsObject<Z_Construct_UClass_UObject>,
		    &CodeGen::AsObject<Z_Construct_UPackage__Script_CoreUObjectTests>};
		static const CodeGen::FClassFunctionLinkInfo FuncInfo[] = {
		    {&Z_Construct_UFunction_UTestObject_Ping, "Ping"},
		    {&Z_Construct_UFunction_UTestObject_Fill, "Fill"},
		    {&Z_Construct_UFunction_UTestObject_Sum, "Sum"},
		    {&Z_Construct_UFunction_UTestObject_Move, "Move"},
		    {&Z_Construct_UFunction_UTestObject_FlagIt, "FlagIt"}};
		using Statics = Z_Construct_UClass_UTestObject_Statics;
		// A class reference names two classes, UClass and UObject, where the plain object
		// reference in Target names just UObject.
		static const CodeGen::FClassPropertyParams NewProp_Kind = {
		    {{CodeGen::EPropertyKind::Class, "Kind", RecordFlags, Field, 1, nullptr}, STRUCT_OFFSET(UTestObject, Kind)},
		    &UClass::StaticClass,
		    &UObject::StaticClass};
		static const CodeGen::FObjectPropertyParams NewProp_Target = {
		    {{CodeGen::EPropertyKind::Object, "Target", RecordFlags, Field, 1, nullptr},
		     STRUCT_OFFSET(UTestObject, Target)},
		    &UObject::StaticClass};
		static const CodeGen::FStrPropertyParams NewProp_Label = {
		    {{CodeGen::EPropertyKind::Str, "Label", RecordFlags, Field, 1, nullptr},
		     STRUCT_OFFSET(UTestObject, Label)}};
		static const CodeGen::FStructPropertyParams NewProp_Where = {
		    {{CodeGen::EPropertyKind::Struct, "Where", RecordFlags, Field, 1, nullptr},
		     STRUCT_OFFSET(UTestObject, Where)},
		    &Z_Construct_UScriptStruct_FVector};
		// The size of a uint8 and the false flag describe a bit inside a byte. bNative below
		// passes sizeof(bool) and true instead.
		static const CodeGen::FBoolPropertyParams NewProp_bBitB = {
		    {CodeGen::EPropertyKind::Bool, "bBitB", RecordFlags, Field, 1, nullptr},
		    sizeof(uint8),
		    sizeof(UTestObject),
		    false,
		    &Statics::NewProp_bBitB_SetBit};
		static const CodeGen::FBoolPropertyParams NewProp_bBitA = {
		    {CodeGen::EPropertyKind::Bool, "bBitA", RecordFlags, Field, 1, nullptr},
		    sizeof(uint8),
		    sizeof(UTestObject),
		    false,
		    &Statics::NewProp_bBitA_SetBit};
		static const CodeGen::FBoolPropertyParams NewProp_bNative = {
		    {CodeGen::EPropertyKind::Bool, "bNative", RecordFlags, Field, 1, nullptr},
		    sizeof(bool),
		    sizeof(UTestObject),
		    true,
		    &Statics::NewProp_bNative_SetBit};
		static const CodeGen::FIntPropertyParams NewProp_Count = {
		    {{CodeGen::EPropertyKind::Int, "Count", RecordFlags, Field, 1, nullptr},
		     STRUCT_OFFSET(UTestObject, Count)}};
		static const CodeGen::FFloatPropertyParams NewProp_Speed = {
		    {{CodeGen::EPropertyKind::Float, "Speed", RecordFlags, Field, 1, nullptr},
		     STRUCT_OFFSET(UTestObject, Speed)}};
		static const CodeGen::FPropertyParamsBase* const PropPointers[] = {
		    &NewProp_Kind,  &NewProp_Target,  &NewProp_Label, &NewProp_Where, &NewProp_bBitB,
		    &NewProp_bBitA, &NewProp_bNative, &NewProp_Count, &NewProp_Speed};
		static const CodeGen::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};
		// Each table goes in with its ARRAY_COUNT, so adding an entry to a table needs no change
		// here.
		static const CodeGen::FClassParams ClassParams = {&UTestObject::StaticClass,
		                                                  DependentSingletons,
		                                                  ARRAY_COUNT(DependentSingletons),
		                                                  0x00000080u,
		                                                  FuncInfo,
		                                                  ARRAY_COUNT(FuncInfo),
		                                                  PropPointers,
		                                                  ARRAY_COUNT(PropPointers),
		                                                  "Test",
		                                                  &StaticCppClassTypeInfo,
		                                                  nullptr,
		                                                  0};
		CodeGen::ConstructUClass(OuterClass, ClassParams);
	}
	return OuterClass;
}
// The number is repeated in this class's TClassCompiledInDefer record below; keep the two equal.
IMPLEMENT_CLASS(UTestObject, 0x0000A001);

// Lists UTestObject's builder as its first dependency, so asking for this class alone also
// completes the base. It adds no functions or properties, hence null tables paired with zero
// counts.
UClass* Z_Construct_UClass_UTestDerived()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		static UObject* (*const DependentSingletons[])() = {
		    &CodeGen::AsObject<Z_Construct_UClass_UTestObject>,
		    &CodeGen::AsObject<Z_Construct_UPackage__Script_CoreUObjectTests>};
		static const CodeGen::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};
		static const CodeGen::FClassParams ClassParams = {&UTestDerived::StaticClass,
		                                                  DependentSingletons,
		                                                  ARRAY_COUNT(DependentSingletons),
		                                                  0x00000080u,
		                                                  nullptr,
		                                                  0,
		                                                  nullptr,
		                                                  0,
		                                                  nullptr,
		                                                  &StaticCppClassTypeInfo,
		                                                  nullptr,
		                                                  0};
		CodeGen::ConstructUClass(OuterClass, ClassParams);
	}
	return OuterClass;
}
IMPLEMENT_CLASS(UTestDerived, 0x0000A002);

// Both class builders depend on this package, and the static pointer ensures that they share one
// object. The two numbers in the record become the first two parts of the package's GUID.
UPackage* Z_Construct_UPackage__Script_CoreUObjectTests()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		static const CodeGen::FPackageParams PackageParams = {
		    "/Script/CoreUObjectTests", PKG_CompiledIn, 0x2B37B31E, 0xBD4009D2, nullptr, 0};
		CodeGen::ConstructUPackage(ReturnPackage, PackageParams);
	}
	return ReturnPackage;
}

// Registrations, derived class first, so that start-up must build the base on the way.
static TClassCompiledInDefer<UTestDerived> Z_CompiledInDeferRecord_UTestDerived(TEXT("UTestDerived"),
                                                                                sizeof(UTestDerived), 0x0000A002);
// Passes the addresses of the builder and of StaticClass without calling them, so registration
// during static initialisation creates no class.
static FCompiledInDefer Z_CompiledInDefer_UClass_UTestDerived(Z_Construct_UClass_UTestDerived,
                                                              &UTestDerived::StaticClass, TEXT("UTestDerived"),
                                                              TEXT("/Script/CoreUObjectTests"), false, nullptr,
                                                              nullptr);
// Static objects in one file are initialised in the order of their definitions, so these lines
// must stay below the derived pair. With the base first, the log would still read TestObject,
// TestDerived, but would no longer show that a derived class pulls in its base.
static TClassCompiledInDefer<UTestObject> Z_CompiledInDeferRecord_UTestObject(TEXT("UTestObject"), sizeof(UTestObject),
                                                                              0x0000A001);
static FCompiledInDefer Z_CompiledInDefer_UClass_UTestObject(Z_Construct_UClass_UTestObject, &UTestObject::StaticClass,
                                                             TEXT("UTestObject"), TEXT("/Script/CoreUObjectTests"),
                                                             false, nullptr, nullptr);
