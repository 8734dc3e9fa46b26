/*
 * Checks how single properties of a test object are read from text and written back. Each case
 * names a property, an input and the expected output, and one test body serves them all. An
 * accepted input is exported, compared, then imported and exported again to show that the written
 * form is stable. A refused input must leave the value untouched.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
struct FTextCase
{
	const char* Property;
	const TCHAR* Input;
	// What the property writes after reading Input; nullptr when Input must be refused.
	const TCHAR* Expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a case;
// without it the struct would be shown as raw bytes.
void PrintTo(const FTextCase& Case, std::ostream* Stream)
{
	*Stream << Case.Property << " <- " << FString(Case.Input).ToUtf8();
}

class PropertyText : public testing::TestWithParam<FTextCase>
{
protected:
	void SetUp() override
	{
		Object = NewObject<UTestObject>(GetTransientPackage());
		Property = Cast<UProperty>(
		    StaticFindObjectFast(nullptr, UTestObject::StaticClass(), FName(GetParam().Property, FNAME_Find)));
		// A fatal failure in SetUp makes GoogleTest skip the test body, which can therefore use
		// Property without a null check.
		ASSERT_NE(Property, nullptr);
	}
	void TearDown() override { EXPECT_TRUE(DestroyObject(Object)); }

	FString Export() const
	{
		FString Text;
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Object));
		return Text;
	}

	UTestObject* Object = nullptr;
	UProperty* Property = nullptr;
};

TEST_P(PropertyText, ReadsAndWritesTheEngineTextForm)
{
	// Taken before the import, so a refused case is compared with the constructed value: after
	// "abc", Speed must still export as 1.000000.
	const FString Before = Export();
	const bool bRead = Property->ImportTextWhole(GetParam().Input, Property->ContainerPtrToValuePtr<void>(Object));
	if (!GetParam().Expected)
	{
		EXPECT_FALSE(bRead);
		EXPECT_TRUE(Export().Equals(Before)) << "a refused text leaves the value as it was";
		return;
	}
	ASSERT_TRUE(bRead);
	const FString Written = Export();
	EXPECT_TRUE(Written.Equals(GetParam().Expected)) << Written.ToUtf8();
	EXPECT_TRUE(Property->ImportTextWhole(Written, Property->ContainerPtrToValuePtr<void>(Object)));
	EXPECT_TRUE(Export().Equals(Written)) << "what is written reads back the same";
}

// Blanks around the number are accepted, but nothing else may follow it: "1.5x" and "1.5 2" begin
// well and are still refused. Output has six decimals, so "1e2" comes back as 100.000000.
INSTANTIATE_TEST_SUITE_P(
    Float, PropertyText,
    testing::Values(FTextCase{"Speed", TEXT("1.5"), TEXT("1.500000")},
                    FTextCase{"Speed", TEXT("  2 "), TEXT("2.000000")},
                    FTextCase{"Speed", TEXT("-0.25"), TEXT("-0.250000")},
                    FTextCase{"Speed", TEXT("1e2"), TEXT("100.000000")}, FTextCase{"Speed", TEXT(""), nullptr},
                    FTextCase{"Speed", TEXT("abc"), nullptr}, FTextCase{"Speed", TEXT("1.5x"), nullptr},
                    FTextCase{"Speed", TEXT("1,5"), nullptr}, FTextCase{"Speed", TEXT("1.5 2"), nullptr}));

// 2147483648 is one above the int32 maximum and must be refused, not wrapped to a negative value.
INSTANTIATE_TEST_SUITE_P(Int, PropertyText,
                         testing::Values(FTextCase{"Count", TEXT("42"), TEXT("42")},
                                         FTextCase{"Count", TEXT("-7"), TEXT("-7")},
                                         FTextCase{"Count", TEXT("4.2"), nullptr},
                                         FTextCase{"Count", TEXT("2147483648"), nullptr},
                                         FTextCase{"Count", TEXT("0x10"), nullptr}));

// Input ignores letter case, output is normalised to True or False. The bBit cases cover bools
// whose records are marked as not native.
INSTANTIATE_TEST_SUITE_P(Bool, PropertyText,
                         testing::Values(FTextCase{"bNative", TEXT("true"), TEXT("True")},
                                         FTextCase{"bNative", TEXT("FALSE"), TEXT("False")},
                                         FTextCase{"bBitB", TEXT("True"), TEXT("True")},
                                         FTextCase{"bNative", TEXT("yes"), nullptr},
                                         FTextCase{"bNative", TEXT("1"), nullptr},
                                         FTextCase{"bBitA", TEXT("Truex"), nullptr}));

// Members may come in either order and case, and one left out reads as zero, as Y does in the
// second case. A repeated or unknown member, a missing bracket or text after the closing one is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Vector, PropertyText,
    testing::Values(FTextCase{"Where", TEXT("(X=1,Y=2,Z=3)"), TEXT("(X=1.000000,Y=2.000000,Z=3.000000)")},
                    FTextCase{"Where", TEXT("( Z = 3 , x=1 )"), TEXT("(X=1.000000,Y=0.000000,Z=3.000000)")},
                    FTextCase{"Where", TEXT("()"), TEXT("(X=0.000000,Y=0.000000,Z=0.000000)")},
                    FTextCase{"Where", TEXT("(X=1,Y=2"), nullptr}, FTextCase{"Where", TEXT("(X=1,X=2)"), nullptr},
                    FTextCase{"Where", TEXT("(W=1)"), nullptr}, FTextCase{"Where", TEXT("X=1"), nullptr},
                    FTextCase{"Where", TEXT("(X=a)"), nullptr}, FTextCase{"Where", TEXT("(X=1)(Y=2)"), nullptr}));

INSTANTIATE_TEST_SUITE_P(
    String, PropertyText,
    testing::Values(FTextCase{"Label", TEXT("\"plain text\""), TEXT("\"plain text\"")},
                    FTextCase{"Label", TEXT("\"a\\\"b\\\\c\""), TEXT("\"a\\\"b\\\\c\"")},
                    FTextCase{"Label", TEXT("\"\\u00e9\\n\\r\\t\""), TEXT("\"\\u00E9\\n\\r\\t\"")},
                    FTextCase{"Label", TEXT("\"\\ud800\""), TEXT("\"\\uD800\"")},
                    FTextCase{"Label", TEXT("\"\x01\x7f\""), TEXT("\"\\u0001\\u007F\"")},
                    FTextCase{"Label", TEXT("\"\""), TEXT("\"\"")}, FTextCase{"Label", TEXT("\"unterminated"), nullptr},
                    FTextCase{"Label", TEXT("no quotes"), nullptr}, FTextCase{"Label", TEXT("\"bad\\q\""), nullptr},
                    FTextCase{"Label", TEXT("\"\\u12\""), nullptr}, FTextCase{"Label", TEXT("\"a\" more"), nullptr}));

// Vector is an object but not a class, so Target takes its path and Kind refuses it. A bare name
// without its package is refused too.
INSTANTIATE_TEST_SUITE_P(
    Reference, PropertyText,
    testing::Values(FTextCase{"Kind", TEXT("/Script/CoreUObjectTests.TestObject"),
                              TEXT("/Script/CoreUObjectTests.TestObject")},
                    FTextCase{"Kind", TEXT("None"), TEXT("None")},
                    FTextCase{"Target", TEXT("/Script/CoreUObject.Vector"), TEXT("/Script/CoreUObject.Vector")},
                    FTextCase{"Kind", TEXT("/Script/CoreUObject.Vector"), nullptr},
                    FTextCase{"Kind", TEXT("TestObject"), nullptr},
                    FTextCase{"Kind", TEXT("/Script/Nowhere.Thing"), nullptr}, FTextCase{"Kind", TEXT(""), nullptr}));
} // namespace
