/*
 * Splits one line of host input into a command word and its arguments. ParseHostCommandLine first
 * cuts the whole line into views of its text, then has MakeArgument turn the words after the first
 * into positional or Name=Value arguments. Quotes and backslashes stay in the words as typed.
 */
#include "Host/HostCommandLine.h"

namespace
{
bool IsSeparator(TCHAR Char)
{
	return Char == u' ' || Char == u'\t';
}

// Splits at the first '=', so A=B=C gives the name A and the value B=C. A leading '=' or a quote
// before it makes the whole word positional.
FHostArgument MakeArgument(FStringView Token)
{
	const SIZE_T Equals = Token.find(u'=');
	const SIZE_T Quote = Token.find(u'"');
	if (Equals == 0 || Equals == FStringView::npos || (Quote != FStringView::npos && Quote < Equals))
	{
		return {FString(), FString(Token)};
	}
	return {FString(Token.substr(0, Equals)), FString(Token.substr(Equals + 1))};
}
} // namespace

const FString* FHostCommand::FindNamed(FStringView ArgumentName) const
{
	for (const FHostArgument& Argument : Arguments)
	{
		if (Argument.IsNamed() && Argument.Name.Equals(ArgumentName, ESearchCase::IgnoreCase))
		{
			return &Argument.Value;
		}
	}
	return nullptr;
}

bool ParseHostCommandLine(FStringView Line, FHostCommand& OutCommand, FString& OutError)
{
	std::vector<FStringView> Tokens;
	SIZE_T Index = 0;
	while (Index < Line.size())
	{
		if (IsSeparator(Line[Index]))
		{
			++Index;
			continue;
		}
		const SIZE_T Start = Index;
		bool bInQuotes = false;
		while (Index < Line.size() && (bInQuotes || !IsSeparator(Line[Index])))
		{
			if (bInQuotes && Line[Index] == u'\\')
			{
				// Steps over the escaped character, so that \" does not close the quotes. A
				// backslash that ends the line takes Index past the end, which still leaves
				// bInQuotes set and gives the error below.
				Index += 2;
				continue;
			}
			if (Line[Index] == u'"')
			{
				bInQuotes = !bInQuotes;
			}
			++Index;
		}
		if (bInQuotes)
		{
			OutError = FString(TEXT("unterminated quote in ")) + FString(Line.substr(Start));
			return false;
		}
		Tokens.push_back(Line.substr(Start, Index - Start));
	}

	// Reached only when the whole line has split, so a failed parse leaves OutCommand as it was.
	OutCommand = FHostCommand();
	for (SIZE_T Token = 0; Token < Tokens.size(); ++Token)
	{
		if (Token == 0)
		{
			OutCommand.Name = FString(Tokens[0]);
		}
		else
		{
			OutCommand.Arguments.push_back(MakeArgument(Tokens[Token]));
		}
	}
	return true;
}
