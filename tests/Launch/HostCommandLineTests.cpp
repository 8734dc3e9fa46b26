/*
 * Checks how ParseHostCommandLine splits one line of text into a command name and ordered
 * arguments, and how FindNamed looks an argument up. A table drives the parser test: each row
 * holds a line, whether it parses, and the name and value pairs expected from it. Values are
 * compared raw, with their quotes and escapes still in place.
 */
#include "Host/HostCommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

namespace
{
using FPairs = std::vector<std::pair<std::string, std::string>>;

// Command and Arguments are compared only when bParses is true; a failing row stops after the
// check of its error text.
struct FLineCase
{
	const char* Name;
	const char16_t* Line;
	bool bParses;
	const char* Command;
	// Name (empty for a plain word) and raw value of each argument, in order.
	FPairs Arguments;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FLineCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class HostCommandLine : public ::testing::TestWithParam<FLineCase>
{
};

TEST_P(HostCommandLine, SplitsIntoWordsAndPairs)
{
	const FLineCase& Case = GetParam();
	FHostCommand Command;
	FString Error;
	ASSERT_EQ(ParseHostCommandLine(Case.Line, Command, Error), Case.bParses) << Error.ToUtf8();
	if (!Case.bParses)
	{
		EXPECT_TRUE(Error.StartsWith(TEXT("unterminated quote"))) << Error.ToUtf8();
		return;
	}
	EXPECT_EQ(Command.Name.ToUtf8(), Case.Command);
	// Flattened into pairs so that one vector comparison covers the number, the order and the
	// content of the arguments.
	FPairs Arguments;
	for (const FHostArgument& Argument : Command.Arguments)
	{
		Arguments.emplace_back(Argument.Name.ToUtf8(), Argument.Value.ToUtf8());
	}
	EXPECT_EQ(Arguments, Case.Arguments);
}

// A quote may open in the middle of a token and keeps its spaces: c A=x"b c"y z gives A the value
// x"b c"y and leaves z as a plain word. An equals sign splits only outside quotes and after at
// least one character, so "a=b" and =x stay words, while A=b=c splits once into A and b=c.
const FLineCase LineCases[] = {
    {"CallWithQuotedValues",
     u"call FileLoading.SaveStringToFile FileName=\"a b.txt\" String=\"say \\\"hi\\\"\\n\"",
     true,
     "call",
     {{"", "FileLoading.SaveStringToFile"}, {"FileName", "\"a b.txt\""}, {"String", "\"say \\\"hi\\\"\\n\""}}},
    {"SpacesAndTabsSeparate", u"  tick \t 3\t", true, "tick", {{"", "3"}}},
    {"BlankLine", u" \t ", true, "", {}},
    {"EmptyLine", u"", true, "", {}},
    {"PlainWords", u"set player.Speed 2.500000", true, "set", {{"", "player.Speed"}, {"", "2.500000"}}},
    {"QuotedWordWithEquals", u"set X.S \"a=b\"", true, "set", {{"", "X.S"}, {"", "\"a=b\""}}},
    {"LeadingEqualsIsAWord", u"c =x", true, "c", {{"", "=x"}}},
    {"EmptyValue", u"c A=", true, "c", {{"A", ""}}},
    {"SplitAtFirstEquals", u"c A=b=c", true, "c", {{"A", "b=c"}}},
    {"EmptyQuotes", u"c A=\"\"", true, "c", {{"A", "\"\""}}},
    {"EscapedBackslashClosesQuote", u"c A=\"\\\\\" B=1", true, "c", {{"A", "\"\\\\\""}, {"B", "1"}}},
    {"QuoteInsideAToken", u"c A=x\"b c\"y z", true, "c", {{"A", "x\"b c\"y"}, {"", "z"}}},
    {"BackslashOutsideQuotesIsPlain", u"c a\\ b", true, "c", {{"", "a\\"}, {"", "b"}}},
    {"UnicodeEscapeKeptRaw", u"c S=\"\\u00e9\"", true, "c", {{"S", "\"\\u00e9\""}}},
    {"UnterminatedQuote", u"call X.F Name=\"abc", false, "", {}},
    {"QuoteClosedOnlyByEscape", u"call X.F Name=\"abc\\\"", false, "", {}},
    {"BackslashAtEndInQuotes", u"c \"abc\\", false, "", {}},
};

// The row's Name becomes part of the test name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Lines, HostCommandLine, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<FLineCase>& Info) { return Info.param.Name; });
} // namespace

TEST(HostCommand, FindNamedIgnoresCaseAndWords)
{
	FHostCommand Command;
	FString Error;
	// The quoted "x" is a plain word and must not count as a value for FileName. Of the two named
	// arguments the first wins although its case differs, so the lookup gives "a" and not "b".
	ASSERT_TRUE(ParseHostCommandLine(u"call T.F FileName \"x\" filename=\"a\" FileName=\"b\"", Command, Error));
	ASSERT_NE(Command.FindNamed(u"FileName"), nullptr);
	EXPECT_EQ(Command.FindNamed(u"FileName")->ToUtf8(), "\"a\"");
	EXPECT_EQ(Command.FindNamed(u"String"), nullptr);
}
