/*
 * Compares the reflection data of eight game classes and their seven functions with tables of
 * expected names, flags, counts and sizes. Parameterised tests take one row each, fetch the class
 * through the getter in that row and read the live class or function object. Separate tests cover
 * the engine base classes, repeated construction and the properties of AMyCharacter. Every test
 * starts the object system before it touches a class.
 */
#include "Builder.h"
#include "Falling_Shape.h"
#include "FileLoading.h"
#include "GameTestEnvironment.h"
#include "KorvelGameModeBase.h"
#include "MyCharacter.h"
#include "MyPawn.h"
#include "ProjectSettings.h"
#include "Shape_Block.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

// Declared here so that a test can call the construct function directly and compare its result
// with that of StaticClass.
UClass* Z_Construct_UClass_AMyCharacter();

namespace
{
struct FClassCase
{
	// The reflected name, without the C++ prefix: ABuilder is listed as "Builder". It also names
	// the test case, so it must be unique in the table.
	const char* Name;
	UClass* (*StaticClass)();
	const char* SuperPath;
	const char* ConfigName;
	// The expected flags come in two parts, which the test joins with a bitwise or and
	// CLASS_Constructed. The parts may overlap: for KorvelGameModeBase, 0x10000008 and 0x00900288
	// share the bit 0x8 and give 0x10900288, where an addition would give a wrong value.
	uint32 StaticFlags;
	uint32 RecordFlags;
	// Counts only what the class itself declares. Over the whole table these add up to seven, one
	// for each row of the function table further down.
	int32 NumFunctions;
	int32 NumProperties;
	// Taken with sizeof in the table, so the expectation follows the C++ layout when members
	// change.
	SIZE_T Size;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FClassCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class FClassRegistrationTest : public testing::TestWithParam<FClassCase>
{
protected:
	void SetUp() override { StartObjectSystemOnce(); }
};

// Walks the property chain from its head and stops at the first property that belongs to another
// class. This relies on a class's own properties coming before the inherited ones. AMyCharacter
// gives 4, and a class that declares none gives 0 even if it inherits some.
int32 CountOwnProperties(const UClass* Class)
{
	int32 Count = 0;
	for (const UProperty* Property = Class->PropertyLink; Property && Property->GetOuter() == Class;
	     Property = Property->PropertyLinkNext)
	{
		++Count;
	}
	return Count;
}
} // namespace

TEST_P(FClassRegistrationTest, ClassIsKnownByItsReflectedNameWithItsBaseConfigAndFlags)
{
	const FClassCase& Case = GetParam();
	UClass* Class = Case.StaticClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class, Case.StaticClass()) << "the getter hands out one class object";
	EXPECT_EQ(Class->GetName().ToUtf8(), Case.Name);
	EXPECT_EQ(Class->GetPathName().ToUtf8(), std::string("/Script/Korvel.") + Case.Name);
	EXPECT_EQ(Class->GetSuperClass()->GetPathName().ToUtf8(), Case.SuperPath);
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Class->ClassConfigName.ToString().ToUtf8(), Case.ConfigName);
	// An exact comparison, so a flag too many fails just as a missing one does.
	EXPECT_EQ(static_cast<uint32>(Class->ClassFlags), Case.StaticFlags | Case.RecordFlags | CLASS_Constructed);
	EXPECT_EQ(static_cast<uint64>(Class->ClassCastFlags), 0u);
	EXPECT_EQ(static_cast<int32>(Class->GetFunctions().size()), Case.NumFunctions);
	EXPECT_EQ(CountOwnProperties(Class), Case.NumProperties);
	// Reflection must report the same size as the compiler.
	EXPECT_EQ(static_cast<SIZE_T>(Class->GetPropertiesSize()), Case.Size);
	EXPECT_NE(Class->ClassConstructor, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Korvel, FClassRegistrationTest,
    testing::Values(FClassCase{"Builder", &ABuilder::StaticClass, "/Script/Engine.Pawn", "Game", 0x10000000, 0x00900080,
                               0, 0, sizeof(ABuilder)},
                    FClassCase{"Falling_Shape", &AFalling_Shape::StaticClass, "/Script/Engine.Actor", "Engine",
                               0x10000000, 0x00900080, 1, 0, sizeof(AFalling_Shape)},
                    FClassCase{"FileLoading", &UFileLoading::StaticClass, "/Script/Engine.BlueprintFunctionLibrary",
                               "Engine", 0x10000000, 0x00100080, 2, 0, sizeof(UFileLoading)},
                    FClassCase{"MyCharacter", &AMyCharacter::StaticClass, "/Script/Engine.Character", "Game",
                               0x10000000, 0x00900080, 2, 4, sizeof(AMyCharacter)},
                    FClassCase{"MyPawn", &AMyPawn::StaticClass, "/Script/Engine.Pawn", "Game", 0x10000000, 0x00900080,
                               0, 0, sizeof(AMyPawn)},
                    FClassCase{"ProjectSettings", &UProjectSettings::StaticClass,
                               "/Script/Engine.BlueprintFunctionLibrary", "Engine", 0x10000000, 0x00100080, 1, 0,
                               sizeof(UProjectSettings)},
                    FClassCase{"Shape_Block", &AShape_Block::StaticClass, "/Script/Engine.Actor", "Engine", 0x10000000,
                               0x00900080, 0, 0, sizeof(AShape_Block)},
                    FClassCase{"KorvelGameModeBase", &AKorvelGameModeBase::StaticClass, "/Script/Engine.GameModeBase",
                               "Game", 0x10000008, 0x00900288, 1, 0, sizeof(AKorvelGameModeBase)}),
    [](const testing::TestParamInfo<FClassCase>& Info) { return Info.param.Name; });

// Pins the flags of three engine parents, so that a change there shows up here and not just as
// failures in the class table. Flags do not all pass down: the library base has 0x30080081, but
// the rows of its subclasses list neither 0x00080000 nor 0x1.
TEST(ClassRegistration, BaseClassesCarryTheFlagsTheModuleInherits)
{
	StartObjectSystemOnce();
	EXPECT_EQ(static_cast<uint32>(AActor::StaticClass()->ClassFlags), 0x30900080u);
	EXPECT_EQ(static_cast<uint32>(AGameModeBase::StaticClass()->ClassFlags), 0x30900288u);
	EXPECT_EQ(static_cast<uint32>(UBlueprintFunctionLibrary::StaticClass()->ClassFlags), 0x30080081u);
}

TEST(ClassRegistration, ConstructFunctionBuildsOnceAndReturnsTheSameClass)
{
	StartObjectSystemOnce();
	UClass* Built = Z_Construct_UClass_AMyCharacter();
	EXPECT_EQ(Built, AMyCharacter::StaticClass());
	// A second call must neither build another class nor register the functions again, which is
	// why the function count is checked after it.
	EXPECT_EQ(Z_Construct_UClass_AMyCharacter(), Built);
	EXPECT_EQ(Built->GetFunctions().size(), 2u);
	// Building the subclass must leave its parent constructed as well.
	EXPECT_TRUE(ACharacter::StaticClass()->HasAnyClassFlags(CLASS_Constructed));
}

// One reflected function with its flags and its parameters in declaration order.
struct FFunctionCase
{
	// Serves both as the key for the lookup and as the name of the test case, so two classes in
	// the table cannot list functions of the same name.
	const char* Name;
	UClass* (*StaticClass)();
	uint32 FunctionFlags;
	// Pairs of name and property flags. The return value counts as a parameter and stands last.
	std::vector<std::pair<std::string, uint64>> Parameters;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FFunctionCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class FFunctionRecordTest : public testing::TestWithParam<FFunctionCase>
{
protected:
	void SetUp() override { StartObjectSystemOnce(); }
};

TEST_P(FFunctionRecordTest, FunctionCarriesItsFlagsAndParametersInDeclarationOrder)
{
	const FFunctionCase& Case = GetParam();
	// The false limits the search to the class itself, so an inherited function of the same name
	// does not satisfy the test.
	const UFunction* Function = Case.StaticClass()->FindFunctionByName(FName(Case.Name), false);
	ASSERT_NE(Function, nullptr);
	EXPECT_EQ(static_cast<uint32>(Function->FunctionFlags), Case.FunctionFlags);
	EXPECT_EQ(Function->GetOuter(), Case.StaticClass());
	EXPECT_EQ(Function->RPCId, 0);
	EXPECT_EQ(Function->RPCResponseId, 0);
	EXPECT_TRUE(Function->HasAllFlags(RF_Public | RF_Transient | RF_MarkAsNative));
	std::vector<std::pair<std::string, uint64>> Parameters;
	// Collects the whole chain before comparing, so one check covers names, flags, order and
	// number, and a failure prints both lists.
	for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
	{
		Parameters.emplace_back(Parm->GetName().ToUtf8(), static_cast<uint64>(Parm->PropertyFlags));
	}
	EXPECT_EQ(Parameters, Case.Parameters);
	// The return value is included in this count: LoadStringFromFile has two arguments and gives
	// 3, while StartJump gives 0.
	EXPECT_EQ(Function->NumParms, Case.Parameters.size());
}

INSTANTIATE_TEST_SUITE_P(
    Korvel, FFunctionRecordTest,
    testing::Values(
        FFunctionCase{"StartJump", &AMyCharacter::StaticClass, 0x00020401, {}},
        FFunctionCase{"StopJump", &AMyCharacter::StaticClass, 0x00020401, {}},
        FFunctionCase{"FindClass",
                      &AFalling_Shape::StaticClass,
                      0x54020401,
                      {{"ClassName", 0x0010000000000082}, {"ReturnValue", 0x0010000000000580}}},
        FFunctionCase{"LoadStringFromFile",
                      &UFileLoading::StaticClass,
                      0x04422401,
                      {{"FileName", 0x0010000000000080},
                       {"FileContents", 0x0010000000000180},
                       {"ReturnValue", 0x0010000000000580}}},
        FFunctionCase{
            "SaveStringToFile",
            &UFileLoading::StaticClass,
            0x04022401,
            {{"FileName", 0x0010000000000080}, {"String", 0x0010000000000080}, {"ReturnValue", 0x0010000000000580}}},
        FFunctionCase{"FileLoadString",
                      &AKorvelGameModeBase::StaticClass,
                      0x04420401,
                      {{"FileName", 0x0010000000000080},
                       {"FileContents", 0x0010000000000180},
                       {"ReturnValue", 0x0010000000000580}}},
        FFunctionCase{
            "GetAppVersion", &UProjectSettings::StaticClass, 0x04042401, {{"ReturnValue", 0x0010000000000580}}}),
    [](const testing::TestParamInfo<FFunctionCase>& Info) { return Info.param.Name; });

TEST(ClassRegistration, CharacterPropertiesAreEditableAndBlueprintVisible)
{
	StartObjectSystemOnce();
	std::vector<std::string> Names;
	const UClass* Class = AMyCharacter::StaticClass();
	// The outer check ends the walk where the inherited properties begin; without it, those of the
	// parent classes would be compared too.
	for (const UProperty* Property = Class->PropertyLink; Property && Property->GetOuter() == Class;
	     Property = Property->PropertyLinkNext)
	{
		Names.push_back(Property->GetName().ToUtf8());
		EXPECT_EQ(static_cast<uint64>(Property->PropertyFlags), 0x0010000000000005u) << Names.back();
		EXPECT_EQ(Property->ArrayDim, 1);
	}
	EXPECT_EQ(Names, (std::vector<std::string>{"Speed", "IsConnected", "Direction", "OldPos"}));
	// The second link is IsConnected only while the declaration order checked above holds. The
	// cast gives null for a property of another type, so it is tested before use.
	const UBoolProperty* IsConnected = Cast<UBoolProperty>(Class->PropertyLink->PropertyLinkNext);
	ASSERT_NE(IsConnected, nullptr);
	// A native bool occupies a bool of its own and is not one bit of a shared bitfield.
	EXPECT_TRUE(IsConnected->IsNativeBool());
	// The offset must match the compiled member, because reflected access reads and writes the
	// object at that offset.
	EXPECT_EQ(IsConnected->GetOffset_ForInternal(), STRUCT_OFFSET(AMyCharacter, IsConnected));
}
