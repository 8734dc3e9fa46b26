/*
 * Checks the flag words that reflection computes for classes, functions and properties against
 * literal expected values. Three parameterized tables look their subjects up in the Engine() and
 * Game() results, while ClassSpecifiers and the access test reflect a short source of their own.
 * Each table joins a case struct, a PrintTo, an empty fixture, one TEST_P body and an
 * instantiation that names its tests after the cases. Flags are compared for equality, so an
 * unexpected extra bit fails a test just as a missing one does, apart from CLASS_Intrinsic in the
 * static flags.
 */
#include "ReflectTestModules.h"

#include <gtest/gtest.h>

using namespace ReflectTest;

namespace
{
const FReflectResult& ModuleOf(const std::string& Module)
{
	// Any name other than "Engine" selects the game module, which is how the "Korvel" rows get
	// there.
	return Module == "Engine" ? Engine() : Game();
}

// Reads the name back out of the generated manifest instead of the class definition, so the
// written text has to survive ReadManifest too. A missing manifest, a failed read and an unknown
// class give the same empty string; the rows of the class table expect a non-empty name, so each
// of these fails the comparison.
std::string ConfigNameOf(const std::string& Module, const std::string& Class)
{
	const std::string* Manifest = FindFile(ModuleOf(Module), Module + ".manifest");
	FManifest Read;
	FReflectError Error;
	if (!Manifest || !ReadManifest(Module, *Manifest, Read, Error))
	{
		return "";
	}
	for (const FClassInfo& Info : Read.Classes)
	{
		if (Info.Name == Class)
		{
			return Info.ConfigName;
		}
	}
	return "";
}

struct FClassCase
{
	const char* Module;
	const char* Class;
	uint32 RecordFlags;
	uint32 StaticFlags;
	const char* ConfigName;
	EConstructorKind Constructor;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FClassCase; without it a failing case is printed as raw bytes.
void PrintTo(const FClassCase& Case, std::ostream* Out)
{
	*Out << Case.Class;
}

class ClassFlags : public testing::TestWithParam<FClassCase>
{
};

TEST_P(ClassFlags, MatchTheDeclaration)
{
	const FClassCase& Case = GetParam();
	const FClassDef* Class = FindClass(ModuleOf(Case.Module), Case.Class);
	// Stops the test for an unknown class, as the lines below dereference the pointer.
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(static_cast<uint32>(Class->RecordFlags), Case.RecordFlags);
	// ORing the bit in makes the result independent of whether the definition carries it, so the
	// table's values include it. AGameModeBase's 0x10000008 is 0x10000000 from here plus 0x8 from
	// the class.
	EXPECT_EQ(static_cast<uint32>(Class->StaticFlags | CLASS_Intrinsic), Case.StaticFlags);
	EXPECT_EQ(ConfigNameOf(Case.Module, Case.Class), Case.ConfigName);
	EXPECT_EQ(Class->Constructor, Case.Constructor);
}

// The lambda's strings become part of the test names, which GoogleTest requires to be unique
// within the suite and made of letters, digits and underscores, so a class can have one row only.
INSTANTIATE_TEST_SUITE_P(
    Reflect, ClassFlags,
    testing::Values(
        FClassCase{"Engine", "AActor", 0x00900080, 0x10000000, "Engine", EConstructorKind::ObjectInitializer},
        FClassCase{"Engine", "APawn", 0x00900080, 0x10000000, "Game", EConstructorKind::ObjectInitializer},
        FClassCase{"Engine", "ACharacter", 0x00900080, 0x10000000, "Game", EConstructorKind::ObjectInitializer},
        FClassCase{"Engine", "AGameModeBase", 0x00900288, 0x10000008, "Game", EConstructorKind::ObjectInitializer},
        FClassCase{"Engine", "UBlueprintFunctionLibrary", 0x00080081, 0x10000001, "Engine", EConstructorKind::None},
        FClassCase{"Engine", "UActorComponent", 0x00300081, 0x10000001, "Engine", EConstructorKind::ObjectInitializer},
        FClassCase{"Engine", "UInputComponent", 0x00300088, 0x10000008, "Engine", EConstructorKind::None},
        FClassCase{"Korvel", "ABuilder", 0x00900080, 0x10000000, "Game", EConstructorKind::Default},
        FClassCase{"Korvel", "AFalling_Shape", 0x00900080, 0x10000000, "Engine", EConstructorKind::Default},
        FClassCase{"Korvel", "UFileLoading", 0x00100080, 0x10000000, "Engine", EConstructorKind::None},
        FClassCase{"Korvel", "AMyCharacter", 0x00900080, 0x10000000, "Game", EConstructorKind::Default},
        FClassCase{"Korvel", "AMyPawn", 0x00900080, 0x10000000, "Game", EConstructorKind::Default},
        FClassCase{"Korvel", "UProjectSettings", 0x00100080, 0x10000000, "Engine", EConstructorKind::None},
        FClassCase{"Korvel", "AShape_Block", 0x00900080, 0x10000000, "Engine", EConstructorKind::Default},
        FClassCase{"Korvel", "AKorvelGameModeBase", 0x00900288, 0x10000008, "Game", EConstructorKind::None}),
    [](const testing::TestParamInfo<FClassCase>& Info) { return std::string(Info.param.Class); });

struct FFunctionCase
{
	const char* Module;
	const char* Class;
	const char* Function;
	uint32 Flags;
	// Parameter flags in declaration order, then the ReturnValue's (0 for none).
	std::vector<uint64> ParamFlags;
	uint64 ReturnFlags;
};

void PrintTo(const FFunctionCase& Case, std::ostream* Out)
{
	*Out << Case.Function;
}

class FunctionFlags : public testing::TestWithParam<FFunctionCase>
{
};

TEST_P(FunctionFlags, MatchTheDeclaration)
{
	const FFunctionCase& Case = GetParam();
	const FFunctionDef* Function = FindFunction(ModuleOf(Case.Module), Case.Class, Case.Function);
	ASSERT_NE(Function, nullptr);
	EXPECT_EQ(static_cast<uint32>(Function->Flags), Case.Flags);
	// Gathering the flags into a vector lets one comparison check the number and order of the
	// parameters as well as their values. The return value is read from ReturnFlags and checked
	// apart.
	std::vector<uint64> ParamFlags;
	for (const FPropertyDef& Param : Function->Params)
	{
		ParamFlags.push_back(Param.Flags);
	}
	EXPECT_EQ(ParamFlags, Case.ParamFlags);
	EXPECT_EQ(static_cast<uint64>(Function->ReturnFlags), Case.ReturnFlags);
}

// The other three constants add bits to this one: 0x2 for ConstParam, 0x100 for OutParam and 0x500
// for ReturnParam, so a return value carries the out bit as well.
constexpr uint64 Param = 0x0010000000000080;
constexpr uint64 ConstParam = 0x0010000000000082;
constexpr uint64 OutParam = 0x0010000000000180;
constexpr uint64 ReturnParam = 0x0010000000000580;

// An out parameter also shows in the function's own flags, but a return value does not:
// LoadStringFromFile has 0x04422401 and SaveStringToFile 0x04022401, and the 0x00400000 between
// them goes with the OutParam. Test names come from the function alone, so two classes cannot both
// have a row for the same function name.
INSTANTIATE_TEST_SUITE_P(
    Reflect, FunctionFlags,
    testing::Values(
        FFunctionCase{"Korvel", "AMyCharacter", "StartJump", 0x00020401, {}, 0},
        FFunctionCase{"Korvel", "AMyCharacter", "StopJump", 0x00020401, {}, 0},
        FFunctionCase{"Korvel", "AFalling_Shape", "FindClass", 0x54020401, {ConstParam}, ReturnParam},
        FFunctionCase{"Korvel", "UFileLoading", "LoadStringFromFile", 0x04422401, {Param, OutParam}, ReturnParam},
        FFunctionCase{"Korvel", "UFileLoading", "SaveStringToFile", 0x04022401, {Param, Param}, ReturnParam},
        FFunctionCase{"Korvel", "AKorvelGameModeBase", "FileLoadString", 0x04420401, {Param, OutParam}, ReturnParam},
        FFunctionCase{"Korvel", "UProjectSettings", "GetAppVersion", 0x04042401, {}, ReturnParam},
        // Events have no native body and stay overridable; these sit in a protected section.
        FFunctionCase{"Engine", "AActor", "ReceiveBeginPlay", 0x08080800, {}, 0},
        FFunctionCase{"Engine", "AActor", "ReceiveTick", 0x08080800, {Param}, 0},
        // A virtual function is native but not final.
        FFunctionCase{"Engine", "ACharacter", "Jump", 0x04020400, {}, 0},
        FFunctionCase{"Engine", "ACharacter", "CanJump", 0x54020401, {}, ReturnParam}),
    [](const testing::TestParamInfo<FFunctionCase>& Info) { return std::string(Info.param.Function); });

struct FPropertyCase
{
	const char* Module;
	const char* Class;
	const char* Property;
	// Bool and BitfieldBool are separate kinds: IsConnected is expected as the first and
	// bPressedJump as the second.
	EValueKind Kind;
	uint64 Flags;
};

void PrintTo(const FPropertyCase& Case, std::ostream* Out)
{
	*Out << Case.Property;
}

class PropertyFlags : public testing::TestWithParam<FPropertyCase>
{
};

TEST_P(PropertyFlags, MatchTheDeclaration)
{
	const FPropertyCase& Case = GetParam();
	const FPropertyDef* Property = FindProperty(ModuleOf(Case.Module), Case.Class, Case.Property);
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(Property->Type.Kind, Case.Kind);
	EXPECT_EQ(static_cast<uint64>(Property->Flags), Case.Flags);
}

// The RootComponent and InputComponent rows share the bits 0x80008, which come from the class they
// point to; InputComponent's 0xA001D is these plus 0x20015 of its own.
INSTANTIATE_TEST_SUITE_P(
    Reflect, PropertyFlags,
    testing::Values(FPropertyCase{"Korvel", "AMyCharacter", "Speed", EValueKind::Float, 0x0010000000000005},
                    FPropertyCase{"Korvel", "AMyCharacter", "IsConnected", EValueKind::Bool, 0x0010000000000005},
                    FPropertyCase{"Korvel", "AMyCharacter", "Direction", EValueKind::Struct, 0x0010000000000005},
                    FPropertyCase{"Korvel", "AMyCharacter", "OldPos", EValueKind::Struct, 0x0010000000000005},
                    // A pointer to a DefaultToInstanced class is an instanced, exported reference.
                    FPropertyCase{"Engine", "AActor", "RootComponent", EValueKind::Object, 0x0010000000080008},
                    // The same holds for a class that inherits DefaultToInstanced.
                    FPropertyCase{"Engine", "APawn", "InputComponent", EValueKind::Object, 0x00100000000A001D},
                    FPropertyCase{"Engine", "ACharacter", "bPressedJump", EValueKind::BitfieldBool, 0x0010000000000014},
                    FPropertyCase{"Engine", "ACharacter", "JumpKeyHoldTime", EValueKind::Float, 0x0010000000002014},
                    FPropertyCase{"Engine", "ACharacter", "MovementClass", EValueKind::Class, 0x0010000000010001}),
    [](const testing::TestParamInfo<FPropertyCase>& Info) { return std::string(Info.param.Property); });

// Record flags that depend on the specifiers and on what the class holds, each in a small module.
struct FSpecifierCase
{
	const char* Name;
	const char* Source;
	uint32 RecordFlags;
	uint32 StaticFlags;
};

void PrintTo(const FSpecifierCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class ClassSpecifiers : public testing::TestWithParam<FSpecifierCase>
{
};

TEST_P(ClassSpecifiers, DeriveTheRecordAndStaticFlags)
{
	FReflectResult Result;
	FReflectError Error;
	ASSERT_TRUE(ReflectTestModule({{"Test.h", GetParam().Source}}, Result, Error)) << Error.ToString();
	// The class under test has to come last in its source: DefaultToInstancedInSameModule declares
	// UPart first and is judged by UHolder. The assertion above keeps a failed reflection from
	// being indexed.
	const FClassDef& Class = Result.Module.Headers[0].Classes.back();
	EXPECT_EQ(static_cast<uint32>(Class.RecordFlags), GetParam().RecordFlags);
	EXPECT_EQ(static_cast<uint32>(Class.StaticFlags | CLASS_Intrinsic), GetParam().StaticFlags);
}

// Comparing rows isolates single bits: ApiMacro differs from NoApiMacro by 0x00100000, and a
// property with an instanced reference adds 0x00800000. AActor's 0x00900080 in the class table is
// both of these on top of 0x80. AMode keeps AGameModeBase's 0x00900288 except for the export bit,
// since its own declaration has no macro, which leaves 0x00800288.
INSTANTIATE_TEST_SUITE_P(
    Reflect, ClassSpecifiers,
    testing::Values(
        FSpecifierCase{"NoApiMacro", "UCLASS() class UPlain : public UObject { GENERATED_BODY() };", 0x00000080,
                       0x10000000},
        FSpecifierCase{"ApiMacro", "UCLASS() class TEST_API UPlain : public UObject { GENERATED_BODY() };", 0x00100080,
                       0x10000000},
        FSpecifierCase{"AbstractTransient",
                       "UCLASS(abstract, transient) class UPlain : public UObject { GENERATED_BODY() };", 0x00000089,
                       0x10000009},
        FSpecifierCase{"ConfigSetsNoFlag", "UCLASS(config=Game) class UPlain : public UObject { GENERATED_BODY() };",
                       0x00000080, 0x10000000},
        // Inherited from the base: transient and the instanced references.
        FSpecifierCase{"InheritsFromBase", "UCLASS() class AMode : public AGameModeBase { GENERATED_BODY() };",
                       0x00800288, 0x10000008},
        // Only the inheritable flags pass on: not abstract, not MinimalAPI.
        FSpecifierCase{"AbstractIsNotInherited",
                       "UCLASS() class ULibrary : public UBlueprintFunctionLibrary { GENERATED_BODY() };", 0x00000080,
                       0x10000000},
        FSpecifierCase{
            "InstancedThroughDerivedClass",
            "UCLASS() class UHolder : public UObject { GENERATED_BODY() UPROPERTY() UInputComponent* Input; };",
            0x00800080, 0x10000000},
        FSpecifierCase{"PlainObjectIsNotInstanced",
                       "UCLASS() class UHolder : public UObject { GENERATED_BODY() UPROPERTY() AActor* Target; };",
                       0x00000080, 0x10000000},
        FSpecifierCase{"DefaultToInstancedInSameModule",
                       "UCLASS(DefaultToInstanced) class UPart : public UObject { GENERATED_BODY() };\n"
                       "UCLASS() class UHolder : public UObject { GENERATED_BODY() UPROPERTY() UPart* Part; };",
                       0x00800080, 0x10000000}),
    [](const testing::TestParamInfo<FSpecifierCase>& Info) { return std::string(Info.param.Name); });

// Places the same bare declarations in different sections of one class, so that only the access
// bit varies between the expected values. Equality also shows that a bare UPROPERTY() yields no
// flag besides its access, and a bare UFUNCTION() only native and final.
TEST(ReflectAccess, SectionsGiveFunctionAndPropertyAccess)
{
	FReflectResult Result;
	FReflectError Error;
	ASSERT_TRUE(ReflectTestModule({{"Test.h", R"(
UCLASS()
class UAccess : public UObject
{
	UFUNCTION() void BeforeBody();
	GENERATED_BODY()
	UFUNCTION() void AfterBody();
protected:
	UFUNCTION() void Protected();
	UPROPERTY() int32 ProtectedValue;
private:
	UFUNCTION() void Private();
	UPROPERTY() int32 PrivateValue;
};)"}},
	                              Result, Error))
	    << Error.ToString();
	// No access label precedes this function, so the C++ default for a class applies: private.
	EXPECT_EQ(FindFunction(Result, "UAccess", "BeforeBody")->Flags, FUNC_Native | FUNC_Final | FUNC_Private);
	// The generated body leaves the class in its public section.
	EXPECT_EQ(FindFunction(Result, "UAccess", "AfterBody")->Flags, FUNC_Native | FUNC_Final | FUNC_Public);
	EXPECT_EQ(FindFunction(Result, "UAccess", "Protected")->Flags, FUNC_Native | FUNC_Final | FUNC_Protected);
	EXPECT_EQ(FindFunction(Result, "UAccess", "Private")->Flags, FUNC_Native | FUNC_Final | FUNC_Private);
	EXPECT_EQ(FindProperty(Result, "UAccess", "ProtectedValue")->Flags, CPF_NativeAccessSpecifierProtected);
	EXPECT_EQ(FindProperty(Result, "UAccess", "PrivateValue")->Flags, CPF_NativeAccessSpecifierPrivate);
}
} // namespace
