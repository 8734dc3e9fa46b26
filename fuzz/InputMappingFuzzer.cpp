// The input configuration's struct text (the value of an ActionMappings line) on arbitrary file
// bytes, decoded as the loader decodes a file. A text is refused with a reason and the mapping
// left as it was, or read into a mapping with an action and a key that, written back as struct
// text, reads to the same mapping.
#include "FuzzCheck.h"
#include "GameFramework/InputActionKeyMapping.h"
#include "Misc/TextDecoding.h"

#include <cstdint>

namespace
{
void AppendQuoted(FString& Out, FStringView Text)
{
	Out += u'"';
	for (const TCHAR Char : Text)
	{
		if (Char == u'"' || Char == u'\\')
		{
			Out += u'\\';
		}
		Out += Char;
	}
	Out += u'"';
}

FString StructText(const FInputActionKeyMapping& Mapping)
{
	FString Text(TEXT("(ActionName="));
	AppendQuoted(Text, Mapping.ActionName.GetPlainView());
	Text += TEXT(",Key=");
	AppendQuoted(Text, Mapping.Key.GetFName().GetPlainView());
	const bool Modifiers[] = {Mapping.bShift, Mapping.bCtrl, Mapping.bAlt, Mapping.bCmd};
	const TCHAR* const Names[] = {TEXT(",bShift="), TEXT(",bCtrl="), TEXT(",bAlt="), TEXT(",bCmd=")};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Text += Names[Index];
		Text += Modifiers[Index] ? TEXT("True") : TEXT("False");
	}
	Text += u')';
	return Text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FString Text;
	FTextDecoding::BytesToString(Data, Size, Text);

	FInputActionKeyMapping Before;
	Before.ActionName = FName(TEXT("FuzzUntouched"));
	Before.Key = FKey(TEXT("FuzzKey"));
	Before.bAlt = true;
	FInputActionKeyMapping Mapping = Before;
	FString Error;
	if (!FInputActionKeyMapping::ImportText(Text.View(), Mapping, Error))
	{
		FUZZ_CHECK(!Error.IsEmpty(), "a refused text without a reason");
		FUZZ_CHECK(Mapping == Before, "a refused text changed the mapping");
		return 0;
	}
	FUZZ_CHECK(!Mapping.ActionName.IsNone() && !Mapping.Key.GetFName().IsNone(), "a mapping without action or key");
	FInputActionKeyMapping Again;
	FUZZ_CHECK(FInputActionKeyMapping::ImportText(StructText(Mapping).View(), Again, Error),
	           "a mapping written back does not read");
	FUZZ_CHECK(Again == Mapping, "a mapping written back reads to another mapping");
	return 0;
}
