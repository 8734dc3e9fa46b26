/*
 * Parses the struct text of one action mapping, such as
 * (ActionName="Jump",Key=SpaceBar,bShift=True), into an FInputActionKeyMapping. ImportText drives
 * a small cursor-based reader through name, '=', value and separator, and stops at the first error
 * with a message. Fields may come in any order; ActionName and Key are required, and omitted
 * modifiers keep their defaults.
 */
#include "GameFramework/InputActionKeyMapping.h"

namespace
{
bool IsBlank(TCHAR Char)
{
	return Char == u' ' || Char == u'\t' || Char == u'\r' || Char == u'\n';
}

bool IsNameChar(TCHAR Char)
{
	return (Char >= u'A' && Char <= u'Z') || (Char >= u'a' && Char <= u'z') || (Char >= u'0' && Char <= u'9') ||
	       Char == u'_';
}

// Walks struct text of the form (Name=Value,Name="Quoted value",...).
class FStructTextReader
{
public:
	explicit FStructTextReader(FStringView InText) : Text(InText) {}

	bool AtEnd()
	{
		SkipBlanks();
		return Pos == Text.size();
	}

	bool Consume(TCHAR Char)
	{
		SkipBlanks();
		if (Pos < Text.size() && Text[Pos] == Char)
		{
			++Pos;
			return true;
		}
		return false;
	}

	// Returns an empty view, without moving past the offending character, when no name starts
	// here; the caller treats that as an error.
	FStringView ReadName()
	{
		SkipBlanks();
		const SIZE_T Start = Pos;
		while (Pos < Text.size() && IsNameChar(Text[Pos]))
		{
			++Pos;
		}
		return Text.substr(Start, Pos - Start);
	}

	// A quoted value (with \" and \\ escapes) or the bare text up to the next ',' or ')'.
	bool ReadValue(FString& OutValue)
	{
		SkipBlanks();
		OutValue.Empty();
		if (Pos < Text.size() && Text[Pos] == u'"')
		{
			for (++Pos; Pos < Text.size(); ++Pos)
			{
				if (Text[Pos] == u'"')
				{
					++Pos;
					return true;
				}
				// A backslash is dropped and the character after it taken literally, so "a\"b"
				// yields a"b and the inner quote does not end the value.
				if (Text[Pos] == u'\\' && Pos + 1 < Text.size())
				{
					++Pos;
				}
				OutValue += Text[Pos];
			}
			// The text ran out before the closing quote.
			return false;
		}
		const SIZE_T Start = Pos;
		// A quote also ends bare text: for Key=A"B the value is A, and ImportText then fails
		// because the next character is neither ',' nor ')'.
		while (Pos < Text.size() && Text[Pos] != u',' && Text[Pos] != u')' && Text[Pos] != u'"')
		{
			++Pos;
		}
		SIZE_T End = Pos;
		while (End > Start && IsBlank(Text[End - 1]))
		{
			--End;
		}
		OutValue = FString(Text.substr(Start, End - Start));
		// Bare text must not be empty, whereas a quoted value may be.
		return End > Start;
	}

private:
	void SkipBlanks()
	{
		while (Pos < Text.size() && IsBlank(Text[Pos]))
		{
			++Pos;
		}
	}

	// A view only, so the parsed text must outlive the reader and the names it returns.
	FStringView Text;
	SIZE_T Pos = 0;
};

bool ParseBool(const FString& Value, bool& OutValue)
{
	if (Value.Equals(u"True", ESearchCase::IgnoreCase) || Value.Equals(u"1"))
	{
		OutValue = true;
		return true;
	}
	if (Value.Equals(u"False", ESearchCase::IgnoreCase) || Value.Equals(u"0"))
	{
		OutValue = false;
		return true;
	}
	return false;
}
} // namespace

bool FInputActionKeyMapping::ImportText(FStringView Text, FInputActionKeyMapping& OutMapping, FString& OutError)
{
	FStructTextReader Reader(Text);
	if (!Reader.Consume(u'('))
	{
		OutError = u"expected '(' at the start";
		return false;
	}

	FInputActionKeyMapping Mapping;
	// Every field in the order of this list; each may be given once.
	const TCHAR* const FieldNames[] = {u"ActionName", u"Key", u"bShift", u"bCtrl", u"bAlt", u"bCmd"};
	// Same order as FieldNames from index 2 on: bCtrl is field 3 and so Modifiers[1]. A new
	// modifier has to be added at the same place in both arrays.
	bool* const Modifiers[] = {&Mapping.bShift, &Mapping.bCtrl, &Mapping.bAlt, &Mapping.bCmd};
	bool bSeen[ARRAY_COUNT(FieldNames)] = {};

	// Lets "()" skip the loop; it then fails below for want of an ActionName.
	bool bClosed = Reader.Consume(u')');
	while (!bClosed)
	{
		const FString FieldName(Reader.ReadName());
		if (FieldName.IsEmpty())
		{
			OutError = u"expected a field name";
			return false;
		}
		if (!Reader.Consume(u'='))
		{
			OutError = u"expected '=' after " + FieldName;
			return false;
		}
		FString Value;
		if (!Reader.ReadValue(Value))
		{
			OutError = u"expected a value for " + FieldName;
			return false;
		}

		int32 Field = 0;
		while (Field < ARRAY_COUNT(FieldNames) && FieldName != FieldNames[Field])
		{
			++Field;
		}
		if (Field == ARRAY_COUNT(FieldNames))
		{
			OutError = u"unknown field " + FieldName;
			return false;
		}
		if (bSeen[Field])
		{
			OutError = FieldName + u" given twice";
			return false;
		}
		bSeen[Field] = true;

		if (Field == 0)
		{
			Mapping.ActionName = FName(Value);
		}
		else if (Field == 1)
		{
			Mapping.Key = FKey(FName(Value));
		}
		else if (!ParseBool(Value, *Modifiers[Field - 2]))
		{
			OutError = FieldName + u" is neither True nor False";
			return false;
		}

		// After a comma the loop expects another field name, so a trailing comma as in (Key=A,) is
		// an error.
		bClosed = Reader.Consume(u')');
		if (!bClosed && !Reader.Consume(u','))
		{
			OutError = u"expected ',' or ')' after the value of " + FieldName;
			return false;
		}
	}

	if (!Reader.AtEnd())
	{
		OutError = u"unexpected text after ')'";
		return false;
	}
	if (Mapping.ActionName.IsNone())
	{
		OutError = u"no ActionName";
		return false;
	}
	if (Mapping.Key.GetFName().IsNone())
	{
		OutError = u"no Key";
		return false;
	}
	// Written only once everything has passed, so a failed import leaves the caller's mapping
	// untouched.
	OutMapping = Mapping;
	return true;
}
