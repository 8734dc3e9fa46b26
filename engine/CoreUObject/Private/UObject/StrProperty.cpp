/*
 * Converts string properties to quoted, escaped text and back; a missing quote or an unknown
 * escape gives nullptr and leaves Data unchanged.
 */
#include "PropertyText.h"
#include "UObject/UnrealType.h"

IMPLEMENT_INTRINSIC_CLASS(UStrProperty);

void UStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	PropertyText::AppendQuoted(ValueStr, GetPropertyValue(PropertyValue).View());
}

const TCHAR* UStrProperty::ImportText(const TCHAR* Buffer, void* Data) const
{
	FString Value;
	const TCHAR* After = PropertyText::ReadQuoted(Buffer, Value);
	if (After)
	{
		SetPropertyValue(Data, Value);
	}
	return After;
}
