#include "PropertyText.h"
#include "UObject/UnrealType.h"

IMPLEMENT_INTRINSIC_CLASS(UProperty);
IMPLEMENT_INTRINSIC_CLASS(UNumericProperty);

bool UProperty::ImportTextWhole(FStringView Text, void* Data) const
{
	// Read from a terminated copy, so that no reader can run past the view, into a temporary
	// value, so that Data only changes when all of the text is one value.
	const FString Terminated(Text);
	void* Temporary = FMemory::Malloc(static_cast<SIZE_T>(GetSize()), static_cast<uint32>(GetMinAlignment()));
	if (!Temporary)
	{
		return false;
	}
	InitializeValue(Temporary);
	CopyCompleteValue(Temporary, Data);
	const TCHAR* After = ImportText(PropertyText::SkipBlanks(*Terminated), Temporary);
	const bool bWhole = After && *PropertyText::SkipBlanks(After) == 0;
	if (bWhole)
	{
		CopyCompleteValue(Data, Temporary);
	}
	DestroyValue(Temporary);
	FMemory::Free(Temporary);
	return bWhole;
}
