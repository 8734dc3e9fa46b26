/*
 * Checks how the text form of an action mapping is parsed: which spellings are accepted, which are
 * refused, and that equality depends on the parsed values and not on the writing. Two tables drive
 * the parser, one with the expected fields of good texts and one with texts that must fail. A last
 * test compares two mappings read from different texts.
 */
#include "GameFramework/InputActionKeyMapping.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct FMappingCase
{
	const char* Label;
	// The text handed to ImportText. The members after it hold what the parse must give.
	const char16_t* Text;
	const char16_t* ActionName;
	const char16_t* Key;
	bool bShift;
	bool bCtrl;
	bool bAlt;
	bool bCmd;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FMappingCase& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

class InputActionKeyMappingImport : public testing::TestWithParam<FMappingCase>
{
};

TEST_P(InputActionKeyMappingImport, ReadsTheFields)
{
	const FMappingCase& Case = GetParam();
	FInputActionKeyMapping Mapping;
	FString Error;
	// Fatal on failure, because the fields compared below mean nothing after a refused text.
	ASSERT_TRUE(FInputActionKeyMapping::ImportText(Case.Text, Mapping, Error)) << Error.ToUtf8();
	EXPECT_EQ(Mapping.ActionName, FName(Case.ActionName));
	EXPECT_EQ(Mapping.Key, FKey(Case.Key));
	EXPECT_EQ(Mapping.bShift, Case.bShift);
	EXPECT_EQ(Mapping.bCtrl, Case.bCtrl);
	EXPECT_EQ(Mapping.bAlt, Case.bAlt);
	EXPECT_EQ(Mapping.bCmd, Case.bCmd);
}

// The rows cover field order, spacing, quoting, letter case and escapes. A modifier left out of
// the text reads as false, and BSHIFT=1 counts as true just as bShift=True does. In
// EscapedQuoteInName the C++ literal puts a backslash before each inner quote of the text, and the
// parser drops it, so the name becomes Say "Hi" with its quotes.
INSTANTIATE_TEST_SUITE_P(
    Forms, InputActionKeyMappingImport,
    testing::Values(FMappingCase{"Minimal", u"(ActionName=\"Jump\",Key=SpaceBar)", u"Jump", u"SpaceBar", false, false,
                                 false, false},
                    FMappingCase{"KeyFirst", u"(Key=SpaceBar,ActionName=\"Jump\")", u"Jump", u"SpaceBar", false, false,
                                 false, false},
                    FMappingCase{
                        "AllModifiers",
                        u"(ActionName=\"Fire\",bShift=True,bCtrl=False,bAlt=True,bCmd=False,Key=LeftMouseButton)",
                        u"Fire", u"LeftMouseButton", true, false, true, false},
                    FMappingCase{"SomeModifiers", u"(ActionName=\"Fire\",Key=F,bCtrl=true)", u"Fire", u"F", false, true,
                                 false, false},
                    FMappingCase{"SpacesAfterCommas", u"(ActionName=\"Jump\", Key=SpaceBar, bShift=False)", u"Jump",
                                 u"SpaceBar", false, false, false, false},
                    FMappingCase{"SpacesEverywhere", u"  ( ActionName = \"Jump\" , Key = SpaceBar )  ", u"Jump",
                                 u"SpaceBar", false, false, false, false},
                    FMappingCase{"TrailingCarriageReturn", u"(ActionName=\"Jump\",Key=SpaceBar)\r", u"Jump",
                                 u"SpaceBar", false, false, false, false},
                    FMappingCase{"UnquotedActionQuotedKey", u"(ActionName=Jump,Key=\"SpaceBar\")", u"Jump", u"SpaceBar",
                                 false, false, false, false},
                    FMappingCase{"FieldNamesInOtherCase", u"(actionname=\"Jump\",KEY=SpaceBar,BSHIFT=1)", u"Jump",
                                 u"SpaceBar", true, false, false, false},
                    FMappingCase{"EscapedQuoteInName", u"(ActionName=\"Say \\\"Hi\\\"\",Key=H)", u"Say \"Hi\"", u"H",
                                 false, false, false, false}),
    [](const testing::TestParamInfo<FMappingCase>& Info) { return std::string(Info.param.Label); });

struct FMalformedCase
{
	// No reason is listed per row: the test asks only that some error text is given, so its
	// wording can change freely.
	const char* Label;
	const char16_t* Text;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FMalformedCase& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

class InputActionKeyMappingMalformed : public testing::TestWithParam<FMalformedCase>
{
};

TEST_P(InputActionKeyMappingMalformed, IsRejectedWithAReasonAndLeavesTheOutputAlone)
{
	FInputActionKeyMapping Mapping;
	// A marker value. Many rows hold a valid ActionName before the faulty part, so a parser that
	// wrote fields straight into the output would replace it with Jump.
	Mapping.ActionName = FName(u"Untouched");
	FString Error;
	EXPECT_FALSE(FInputActionKeyMapping::ImportText(GetParam().Text, Mapping, Error));
	EXPECT_FALSE(Error.IsEmpty());
	EXPECT_EQ(Mapping.ActionName, FName(u"Untouched"));
}

// Each row breaks one rule of the form. Both ActionName and Key are required and may not be empty.
// A repeated field is an error and does not override the first, so Key=SpaceBar,Key=A fails. An
// unknown field is refused and not skipped. In UnterminatedQuote the open quote swallows the comma
// and the closing parenthesis. TextAfterClose is whole up to its last character, so the parser has
// to check what follows the parenthesis.
INSTANTIATE_TEST_SUITE_P(
    Forms, InputActionKeyMappingMalformed,
    testing::Values(FMalformedCase{"Empty", u""}, FMalformedCase{"NoParentheses", u"ActionName=\"Jump\",Key=SpaceBar"},
                    FMalformedCase{"Unclosed", u"(ActionName=\"Jump\",Key=SpaceBar"},
                    FMalformedCase{"UnterminatedQuote", u"(ActionName=\"Jump,Key=SpaceBar)"},
                    FMalformedCase{"NoKey", u"(ActionName=\"Jump\")"},
                    FMalformedCase{"NoActionName", u"(Key=SpaceBar)"},
                    FMalformedCase{"EmptyActionName", u"(ActionName=\"\",Key=SpaceBar)"},
                    FMalformedCase{"EmptyKey", u"(ActionName=\"Jump\",Key=)"}, FMalformedCase{"NoFields", u"()"},
                    FMalformedCase{"MissingEquals", u"(ActionName \"Jump\",Key=SpaceBar)"},
                    FMalformedCase{"BadBool", u"(ActionName=\"Jump\",Key=SpaceBar,bShift=Maybe)"},
                    FMalformedCase{"UnknownField", u"(ActionName=\"Jump\",Key=SpaceBar,Scale=1.0)"},
                    FMalformedCase{"RepeatedField", u"(ActionName=\"Jump\",Key=SpaceBar,Key=A)"},
                    FMalformedCase{"TrailingComma", u"(ActionName=\"Jump\",Key=SpaceBar,)"},
                    FMalformedCase{"TextAfterClose", u"(ActionName=\"Jump\",Key=SpaceBar)x"},
                    FMalformedCase{"TwoValues", u"(ActionName=\"Jump\" \"Run\",Key=SpaceBar)"}),
    [](const testing::TestParamInfo<FMalformedCase>& Info) { return std::string(Info.param.Label); });

TEST(InputActionKeyMapping, DifferentlyWrittenTextsOfOneMappingCompareEqual)
{
	FInputActionKeyMapping A;
	FInputActionKeyMapping B;
	FString Error;
	ASSERT_TRUE(FInputActionKeyMapping::ImportText(u"(ActionName=\"Jump\",Key=SpaceBar)", A, Error));
	// Differs from the first text in field order, quoting, the letter case of both names, and a
	// modifier spelled out with its default value.
	ASSERT_TRUE(FInputActionKeyMapping::ImportText(u"(Key=spacebar, bShift=False, ActionName=jump)", B, Error));
	EXPECT_EQ(A, B);
	// Changing a single modifier must break the equality, so modifiers are part of a mapping's
	// identity.
	B.bShift = true;
	EXPECT_FALSE(A == B);
}
} // namespace
