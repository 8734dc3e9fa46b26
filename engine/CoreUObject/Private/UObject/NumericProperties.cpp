/*
 * Turns float and int32 property values into text and back. Export appends to the caller's string;
 * import reads one word at the cursor, parses all of it and returns the position just after it, or
 * nullptr with Data untouched when the word is not a number in range.
 */
#include "PropertyText.h"
#include "UObject/UnrealType.h"

#include <cstdio>
#include <string>

IMPLEMENT_INTRINSIC_CLASS(UFloatProperty);
IMPLEMENT_INTRINSIC_CLASS(UIntProperty);

void UFloatProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	// The largest float needs a sign, 39 digits, a point and six decimals, 47 characters in all,
	// so the text is not cut short.
	char Buffer[64];
	std::snprintf(Buffer, sizeof(Buffer), "%f", static_cast<double>(GetPropertyValue(PropertyValue)));
	ValueStr += FString(Buffer);
}

const TCHAR* UFloatProperty::ImportText(const TCHAR* Buffer, void* Data) const
{
	const FStringView Word = PropertyText::ReadWord(Buffer);
	float Value = 0.0f;
	if (!PropertyText::ParseFloat(Word, Value))
	{
		return nullptr;
	}
	SetPropertyValue(Data, Value);
	return Buffer + Word.size();
}

void UIntProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += FString::FromUtf8(std::to_string(GetPropertyValue(PropertyValue)));
}

const TCHAR* UIntProperty::ImportText(const TCHAR* Buffer, void* Data) const
{
	const FStringView Word = PropertyText::ReadWord(Buffer);
	int32 Value = 0;
	if (!PropertyText::ParseInt(Word, Value))
	{
		return nullptr;
	}
	SetPropertyValue(Data, Value);
	return Buffer + Word.size();
}
