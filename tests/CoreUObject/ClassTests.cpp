/*
 * Checks the reflection data of classes, functions, structures and packages against the test
 * classes and the built-in ones. Construct functions and StaticClass are called directly, and what
 * they return is compared with lookups by name and with the C++ layout. Two parameterised suites
 * cover the intrinsic classes and the storage of bool properties. Classes are shared by the whole
 * process, so the tests accept that another test may have built them first.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// Follows the linked list from Children, so the result keeps the list's order and the comparisons
// check order as well as content. It reads this struct's own list and does not go on to the super
// class.
std::vector<std::string> PropertyNames(const UStruct* Struct)
{
	std::vector<std::string> Names;
	for (UField* Field = Struct->Children; Field; Field = Field->Next)
	{
		Names.push_back(Field->GetName().ToUtf8());
	}
	return Names;
}

TEST(Class, StaticClassIsBuiltOnceAndCached)
{
	UClass* Class = UTestObject::StaticClass();
	EXPECT_EQ(UTestObject::StaticClass(), Class);
	// Called twice on purpose: a repeated call must return the finished class and not build or
	// register another, which the log count below confirms.
	EXPECT_EQ(Z_Construct_UClass_UTestObject(), Class);
	EXPECT_EQ(Z_Construct_UClass_UTestObject(), Class);
	EXPECT_EQ(GTestObjectClassSeenByCallback, Class);
	EXPECT_EQ(std::count(NativeRegistrationLog().begin(), NativeRegistrationLog().end(), "TestObject"), 1);
}

// Holds functions instead of class pointers, so the classes are fetched when the test body runs.
struct FIntrinsicCase
{
	UClass* (*StaticClass)();
	const TCHAR* PathName;
	// Null for UObject, the root, which is expected to have no super class.
	UClass* (*SuperClass)();
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FIntrinsicCase& Case, std::ostream* Out)
{
	*Out << FString(Case.PathName).ToUtf8();
}

class IntrinsicClasses : public testing::TestWithParam<FIntrinsicCase>
{
};

TEST_P(IntrinsicClasses, AreRegisteredInTheCoreUObjectPackage)
{
	UClass* Class = GetParam().StaticClass();
	EXPECT_TRUE(Class->GetPathName().Equals(GetParam().PathName));
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetSuperClass(), GetParam().SuperClass ? GetParam().SuperClass() : nullptr);
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Intrinsic));
	// With a null outer the text has to be a full path starting at a package.
	EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, GetParam().PathName), Class);
}

INSTANTIATE_TEST_SUITE_P(
    Class, IntrinsicClasses,
    testing::Values(
        FIntrinsicCase{&UObject::StaticClass, TEXT("/Script/CoreUObject.Object"), nullptr},
        FIntrinsicCase{&UClass::StaticClass, TEXT("/Script/CoreUObject.Class"), &UStruct::StaticClass},
        FIntrinsicCase{&UFunction::StaticClass, TEXT("/Script/CoreUObject.Function"), &UStruct::StaticClass},
        FIntrinsicCase{&UScriptStruct::StaticClass, TEXT("/Script/CoreUObject.ScriptStruct"), &UStruct::StaticClass},
        FIntrinsicCase{&UPackage::StaticClass, TEXT("/Script/CoreUObject.Package"), &UObject::StaticClass},
        FIntrinsicCase{&UObjectRedirector::StaticClass, TEXT("/Script/CoreUObject.ObjectRedirector"),
                       &UObject::StaticClass},
        FIntrinsicCase{&UFloatProperty::StaticClass, TEXT("/Script/CoreUObject.FloatProperty"),
                       &UNumericProperty::StaticClass},
        FIntrinsicCase{&UStrProperty::StaticClass, TEXT("/Script/CoreUObject.StrProperty"), &UProperty::StaticClass},
        FIntrinsicCase{&UClassProperty::StaticClass, TEXT("/Script/CoreUObject.ClassProperty"),
                       &UObjectProperty::StaticClass}));

// A class carries the cast flags of its ancestors, so a cast can test one flag without walking up
// the chain. UPackage derives directly from UObject and therefore lacks the UField flag.
TEST(Class, CastFlagsIncludeTheSuperClasses)
{
	EXPECT_TRUE(UClassProperty::StaticClass()->HasAnyCastFlag(CASTCLASS_UObjectProperty));
	EXPECT_TRUE(UClass::StaticClass()->HasAnyCastFlag(CASTCLASS_UStruct));
	EXPECT_FALSE(UPackage::StaticClass()->HasAnyCastFlag(CASTCLASS_UField));
}

TEST(Class, TheClassConstructFunctionAddsTheRecord)
{
	UClass* Class = Z_Construct_UClass_UTestObject();
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native | CLASS_Constructed));
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Test")));
	EXPECT_EQ(PropertyNames(Class), (std::vector<std::string>{"Speed", "Count", "bNative", "bBitA", "bBitB", "Where",
	                                                          "Label", "Target", "Kind"}));
	std::vector<std::string> Functions;
	for (const UFunction* Function : Class->GetFunctions())
	{
		Functions.push_back(Function->GetName().ToUtf8());
		EXPECT_EQ(Function->GetOuter(), Class);
		EXPECT_NE(Function->GetNativeFunc(), nullptr);
	}
	EXPECT_EQ(Functions, (std::vector<std::string>{"Ping", "Fill", "Sum", "Move", "FlagIt"}));
	// The derived class has no Fill of its own: the default search goes on to the super class and
	// returns the same function object, while passing false stops at the derived class.
	EXPECT_EQ(UTestDerived::StaticClass()->FindFunctionByName(FName(TEXT("Fill"))),
	          Class->FindFunctionByName(FName(TEXT("Fill"))));
	EXPECT_EQ(UTestDerived::StaticClass()->FindFunctionByName(FName(TEXT("Fill")), false), nullptr);
}

TEST(Class, FunctionsDescribeTheirParameterBlock)
{
	const UFunction* Fill = Z_Construct_UFunction_UTestObject_Fill();
	// The class is the first outer that is not a package, so a colon separates it from the
	// function.
	EXPECT_EQ(Fill->GetFullName(), TEXT("Function /Script/CoreUObjectTests.TestObject:Fill"));
	EXPECT_EQ(PropertyNames(Fill), (std::vector<std::string>{"Text", "Out", "ReturnValue"}));
	// The return value counts as a parameter, next to Text and Out.
	EXPECT_EQ(Fill->NumParms, 3);
	EXPECT_EQ(Fill->ParmsSize, Fill->GetPropertiesSize());
	// The return value takes the last 8 bytes of the block, so it starts at ParmsSize - 8.
	EXPECT_EQ(Fill->ReturnValueOffset, Fill->ParmsSize - 8);
	EXPECT_EQ(Fill->FunctionFlags, EFunctionFlags(0x00420401));
}

// Expected place of one bool: the byte within the object and the bits used in that byte.
struct FBoolCase
{
	const char* Name;
	SIZE_T ByteOffset;
	uint8 FieldMask;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FBoolCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class BoolLayout : public testing::TestWithParam<FBoolCase>
{
};

TEST_P(BoolLayout, IsFoundThroughTheSetBitFunction)
{
	const auto* Property = Cast<UBoolProperty>(
	    StaticFindObjectFast(UBoolProperty::StaticClass(), UTestObject::StaticClass(), FName(GetParam().Name)));
	// Stops here if the lookup or the cast gave null, as the property is dereferenced from here
	// on.
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(Property->GetOffset_ForInternal(), static_cast<int32>(GetParam().ByteOffset));
	EXPECT_EQ(Property->FieldMask, GetParam().FieldMask);

	UTestObject* Object = NewObject<UTestObject>(GetTransientPackage());
	// All three flags start cleared, so the count below shows whether writing through the property
	// also touched a neighbour.
	Object->bBitA = Object->bBitB = 0;
	Object->bNative = false;
	Property->SetPropertyValue(Property->ContainerPtrToValuePtr<void>(Object), true);
	const bool Values[] = {Object->bNative, bool(Object->bBitA), bool(Object->bBitB)};
	EXPECT_EQ(std::count(std::begin(Values), std::end(Values), true), 1) << "only its own bit is set";
	EXPECT_TRUE(Property->GetPropertyValue(Property->ContainerPtrToValuePtr<void>(Object)));
	// The transient package outlives the test, so the object is removed by hand.
	EXPECT_TRUE(DestroyObject(Object));
}

// bNative is a whole bool and uses mask 0xFF. The two bit-fields share the byte after it with
// masks 0x01 and 0x02; offsetof cannot be applied to a bit-field, so their offset is written as
// that of bNative plus 1.
INSTANTIATE_TEST_SUITE_P(Class, BoolLayout,
                         testing::Values(FBoolCase{"bNative", offsetof(UTestObject, bNative), 0xFF},
                                         FBoolCase{"bBitA", offsetof(UTestObject, bNative) + 1, 0x01},
                                         FBoolCase{"bBitB", offsetof(UTestObject, bNative) + 1, 0x02}));

TEST(Class, ASubclassReferenceAdmitsOnlyItsBaseAndDerivedClasses)
{
	TSubclassOf<UTestObject> Kind = UTestDerived::StaticClass();
	EXPECT_EQ(Kind.Get(), UTestDerived::StaticClass());
	// UPackage does not derive from UTestObject, so the reference reads as null and does not keep
	// the earlier UTestDerived.
	Kind = UPackage::StaticClass();
	EXPECT_EQ(Kind.Get(), nullptr);
	// A class property accesses this memory as a plain class pointer, so the wrapper must add no
	// data.
	static_assert(sizeof(TSubclassOf<UTestObject>) == sizeof(UClass*), "held by a class property");
}

TEST(Class, TheVectorStructureIsDescribed)
{
	UScriptStruct* Vector = Z_Construct_UScriptStruct_FVector();
	EXPECT_EQ(Vector->GetPathName(), TEXT("/Script/CoreUObject.Vector"));
	// The reflected size must equal the C++ size, or code that copies or steps by it would miss
	// the real layout.
	EXPECT_EQ(Vector->GetPropertiesSize(), static_cast<int32>(sizeof(FVector)));
	EXPECT_EQ(PropertyNames(Vector), (std::vector<std::string>{"X", "Y", "Z"}));
	EXPECT_EQ(FindObject<UScriptStruct>(ANY_PACKAGE, TEXT("Vector")), Vector);
}

TEST(Class, ThePackageIsCompletedFromItsRecord)
{
	UPackage* Package = Z_Construct_UPackage__Script_CoreUObjectTests();
	// Looking the package up by name must give the one the construct function returned, not a
	// second package.
	EXPECT_EQ(Package, FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")));
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(Package->GetGuid(), FGuid(0x2B37B31E, 0xBD4009D2, 0, 0));
	EXPECT_EQ(UTestObject::StaticClass()->GetOuter(), Package);
}
} // namespace
