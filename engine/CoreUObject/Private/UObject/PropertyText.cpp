/*
 * Reads and writes the pieces that property text is made of: blanks, bare words, paths, numbers
 * and quoted strings. The readers need a zero-terminated buffer and return a view of it or the
 * position after what they read; the parsers then demand that the whole view is one number. Output
 * values change only on success. ReadQuoted understands every escape that AppendQuoted writes.
 */
#include "PropertyText.h"

#include <charconv>
#include <string>

namespace PropertyText
{
namespace
{
bool IsBlank(TCHAR Char)
{
	return Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n');
}

bool IsWordChar(TCHAR Char)
{
	return (Char >= TEXT('0') && Char <= TEXT('9')) || (Char >= TEXT('a') && Char <= TEXT('z')) ||
	       (Char >= TEXT('A') && Char <= TEXT('Z')) || Char == TEXT('+') || Char == TEXT('-') || Char == TEXT('.');
}

// The word as ASCII, without a leading "+" (which from_chars does not take).
std::string ToAscii(FStringView Word)
{
	if (!Word.empty() && Word.front() == TEXT('+'))
	{
		Word.remove_prefix(1);
	}
	// Each unit is narrowed to a char, which loses nothing for the words that ReadWord yields.
	return std::string(Word.begin(), Word.end());
}

// Gives 0 to 15, or -1 for a character that is no hex digit; "b" gives 1 + 10 = 11.
int32 HexDigit(TCHAR Char)
{
	if (Char >= TEXT('0') && Char <= TEXT('9'))
	{
		return Char - TEXT('0');
	}
	if (Char >= TEXT('a') && Char <= TEXT('f'))
	{
		return Char - TEXT('a') + 10;
	}
	if (Char >= TEXT('A') && Char <= TEXT('F'))
	{
		return Char - TEXT('A') + 10;
	}
	return -1;
}
} // namespace

const TCHAR* SkipBlanks(const TCHAR* Buffer)
{
	while (IsBlank(*Buffer))
	{
		++Buffer;
	}
	return Buffer;
}

FStringView ReadWord(const TCHAR* Buffer)
{
	const TCHAR* End = Buffer;
	// The terminating zero is not a word character, so the loop ends there at the latest.
	while (IsWordChar(*End))
	{
		++End;
	}
	return FStringView(Buffer, static_cast<SIZE_T>(End - Buffer));
}

FStringView ReadPath(const TCHAR* Buffer)
{
	const TCHAR* End = Buffer;
	// Stopping at a comma or parenthesis lets a path stand inside structure text: in
	// "(A=/Game/X.Y,B=1)" the path ends before the comma.
	while (*End && !IsBlank(*End) && *End != TEXT('"') && *End != TEXT(',') && *End != TEXT('(') && *End != TEXT(')'))
	{
		++End;
	}
	return FStringView(Buffer, static_cast<SIZE_T>(End - Buffer));
}

bool ParseFloat(FStringView Word, float& OutValue)
{
	const std::string Ascii = ToAscii(Word);
	float Value = 0.0f;
	const auto [End, Error] = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value);
	if (Ascii.empty() || Error != std::errc() || End != Ascii.data() + Ascii.size())
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool ParseInt(FStringView Word, int32& OutValue)
{
	const std::string Ascii = ToAscii(Word);
	int32 Value = 0;
	const auto [End, Error] = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value, 10);
	// from_chars stops at the first character it cannot use, so "12abc" yields 12 with no error
	// and is only refused because End falls short. 2147483648 is refused through Error, as it does
	// not fit an int32.
	if (Ascii.empty() || Error != std::errc() || End != Ascii.data() + Ascii.size())
	{
		return false;
	}
	OutValue = Value;
	return true;
}

void AppendQuoted(FString& Out, FStringView Value)
{
	static constexpr char HexDigits[] = "0123456789ABCDEF";
	Out += TEXT('"');
	for (const TCHAR Char : Value)
	{
		switch (Char)
		{
			case TEXT('"'):
				Out += TEXT("\\\"");
				break;
			case TEXT('\\'):
				Out += TEXT("\\\\");
				break;
			case TEXT('\n'):
				Out += TEXT("\\n");
				break;
			case TEXT('\r'):
				Out += TEXT("\\r");
				break;
			case TEXT('\t'):
				Out += TEXT("\\t");
				break;
			default:
				if (Char >= 0x20 && Char <= 0x7E)
				{
					Out += Char;
				}
				else
				{
					Out += TEXT("\\u");
					for (int32 Shift = 12; Shift >= 0; Shift -= 4)
					{
						Out += static_cast<TCHAR>(HexDigits[(Char >> Shift) & 0xF]);
					}
				}
		}
	}
	Out += TEXT('"');
}

const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& OutValue)
{
	if (*Buffer != TEXT('"'))
	{
		return nullptr;
	}
	FString Value;
	for (const TCHAR* Cursor = Buffer + 1;;)
	{
		const TCHAR Char = *Cursor++;
		// The text ended before its closing quote; going on would read past the buffer.
		if (Char == 0)
		{
			return nullptr;
		}
		if (Char == TEXT('"'))
		{
			// Handed over only once the closing quote is seen, so a text that fails leaves
			// OutValue alone.
			OutValue = std::move(Value);
			return Cursor;
		}
		if (Char != TEXT('\\'))
		{
			Value += Char;
			continue;
		}
		// A zero right after the backslash lands in the default case, which returns before Cursor
		// is read again.
		switch (const TCHAR Escaped = *Cursor++)
		{
			case TEXT('"'):
			case TEXT('\\'):
				Value += Escaped;
				break;
			case TEXT('n'):
				Value += TEXT('\n');
				break;
			case TEXT('r'):
				Value += TEXT('\r');
				break;
			case TEXT('t'):
				Value += TEXT('\t');
				break;
			case TEXT('u'):
			{
				int32 Unit = 0;
				for (int32 Digit = 0; Digit < 4; ++Digit)
				{
					const int32 Nibble = HexDigit(*Cursor);
					// The terminating zero is no hex digit either, so an escape cut short ends
					// here and the read stays within the text.
					if (Nibble < 0)
					{
						return nullptr;
					}
					// For "00E9" Unit goes 0, 0, 14 and then 14 * 16 + 9 = 233.
					Unit = Unit * 16 + Nibble;
					++Cursor;
				}
				Value += static_cast<TCHAR>(Unit);
				break;
			}
			default:
				return nullptr;
		}
	}
}
} // namespace PropertyText
