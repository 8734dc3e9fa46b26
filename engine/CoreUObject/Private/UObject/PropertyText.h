#pragma once

#include "CoreMinimal.h"

// Pieces of the engine's text form of values, shared by the property kinds.
namespace PropertyText
{
const TCHAR* SkipBlanks(const TCHAR* Buffer);

// The run of letters, digits, "+", "-" and "." at Buffer: a number or a word.
FStringView ReadWord(const TCHAR* Buffer);

// The run up to a blank, a quote, a comma or a parenthesis: an object path.
FStringView ReadPath(const TCHAR* Buffer);

// The word as a number; false unless all of it is one, in range.
bool ParseFloat(FStringView Word, float& OutValue);
bool ParseInt(FStringView Word, int32& OutValue);

// Double quotes around the text; every unit outside 0x20-0x7E escaped.
void AppendQuoted(FString& Out, FStringView Value);
// Reads a quoted text; returns the text after the closing quote, or nullptr.
const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& OutValue);
} // namespace PropertyText
