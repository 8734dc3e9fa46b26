#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <vector>

// One argument of a console command: a plain word, or a Name=Value pair. Values keep their raw
// text, quotes and escapes included, for the receiving property's own text import to parse.
struct FHostArgument
{
	// Empty for a plain word.
	FString Name;
	FString Value;

	bool IsNamed() const { return !Name.IsEmpty(); }
};

// A console command line split into its command name and arguments.
struct FHostCommand
{
	FString Name;
	std::vector<FHostArgument> Arguments;

	// The value of the first Name=Value argument with that name (letter case ignored), or null.
	const FString* FindNamed(FStringView ArgumentName) const;
};

// Splits Line at spaces and tabs outside double quotes. Inside quotes a backslash takes the next
// character as it is, so \" does not close them. An argument with "=" before any quote is a
// Name=Value pair (split at that first "="); any other is a plain word; the first word is the
// command's name. A blank line gives an empty name. False, with OutError, for an unterminated quote.
bool ParseHostCommandLine(FStringView Line, FHostCommand& OutCommand, FString& OutError);
