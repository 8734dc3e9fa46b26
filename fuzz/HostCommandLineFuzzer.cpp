// The host's command-line tokenizer on arbitrary lines, read as the host reads standard input.
// A line either parses, its argument names free of separators and quotes, and its tokens joined by single spaces parse
// to the same command again, or it is refused for an unterminated quote; a line without quotes always parses.
#include "FuzzCheck.h"
#include "Host/HostCommandLine.h"

#include <cstdint>
#include <string_view>

namespace
{
bool HasSeparator(FStringView Text)
{
	return Text.find_first_of(u" \t") != FStringView::npos;
}

FString Join(const FHostCommand& Command)
{
	FString Line = Command.Name;
	for (const FHostArgument& Argument : Command.Arguments)
	{
		Line += u' ';
		if (Argument.IsNamed())
		{
			Line += Argument.Name + TEXT("=");
		}
		Line += Argument.Value;
	}
	return Line;
}

bool SameCommand(const FHostCommand& A, const FHostCommand& B)
{
	if (!A.Name.Equals(B.Name) || A.Arguments.size() != B.Arguments.size())
	{
		return false;
	}
	for (SIZE_T Index = 0; Index < A.Arguments.size(); ++Index)
	{
		if (!A.Arguments[Index].Name.Equals(B.Arguments[Index].Name) ||
		    !A.Arguments[Index].Value.Equals(B.Arguments[Index].Value))
		{
			return false;
		}
	}
	return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Line = FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Data), Size));
	FHostCommand Command;
	FString Error;
	if (!ParseHostCommandLine(Line.View(), Command, Error))
	{
		FUZZ_CHECK(Line.Contains(TEXT("\"")), "a line without quotes was refused");
		FUZZ_CHECK(Error.StartsWith(TEXT("unterminated quote")), "a refusal without its reason");
		return 0;
	}
	FUZZ_CHECK(Command.Arguments.empty() || !Command.Name.IsEmpty(), "arguments without a command name");
	for (const FHostArgument& Argument : Command.Arguments)
	{
		FUZZ_CHECK(Argument.IsNamed() || !Argument.Value.IsEmpty(), "an empty plain word");
		FUZZ_CHECK(!Argument.Name.Contains(TEXT("=")) && !Argument.Name.Contains(TEXT("\"")) &&
		               !HasSeparator(Argument.Name.View()),
		           "an argument name holds a separator, a quote or an equals sign");
		if (Argument.IsNamed())
		{
			FUZZ_CHECK(Command.FindNamed(Argument.Name.View()) != nullptr, "a named argument is not found by its name");
		}
	}

	FHostCommand Again;
	FUZZ_CHECK(ParseHostCommandLine(Join(Command).View(), Again, Error), "the joined tokens do not parse");
	FUZZ_CHECK(SameCommand(Command, Again), "the joined tokens parse to another command");
	return 0;
}
