/*
 * Reads and writes a boolean that is either a byte of its own or one bit of a byte shared with its
 * neighbours. SetBoolSize finds the byte and derives the two masks, so it must run before a value
 * is touched; the setters, copies and text import below then write through those masks.
 */
#include "PropertyText.h"
#include "UObject/UnrealType.h"

#include <vector>

IMPLEMENT_INTRINSIC_CLASS(UBoolProperty);

UBoolProperty::UBoolProperty(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer)
{
	ElementSize = sizeof(bool);
}

void UBoolProperty::SetBoolSize(uint32 InElementSize, bool bIsNativeBool, SIZE_T SizeOfOuter,
                                void (*SetBitFunc)(void* Outer))
{
	ElementSize = static_cast<int32>(InElementSize);
	// A bit-field has no address to take, so the setter runs on a zeroed image of the outer and
	// the first non-zero byte gives the offset. A bit 0x04 in byte 12 yields offset 12 and both
	// masks 0x04.
	std::vector<uint8> Probe(SizeOfOuter, 0);
	SetBitFunc(Probe.data());
	SIZE_T ByteOffset = 0;
	while (ByteOffset < Probe.size() && Probe[ByteOffset] == 0)
	{
		++ByteOffset;
	}
	checkf(ByteOffset < Probe.size(), "A bool record's set-bit function set nothing in its outer.");
	Offset_Internal = static_cast<int32>(ByteOffset);
	if (bIsNativeBool)
	{
		FieldMask = 0xFF;
		ByteMask = 1;
	}
	else
	{
		FieldMask = ByteMask = Probe[ByteOffset];
	}
}

void UBoolProperty::SetPropertyValue(void* Address, bool Value) const
{
	uint8& Byte = *static_cast<uint8*>(Address);
	// FieldMask clears this property's bits and ByteMask sets them. With both 0x04, writing true
	// turns 0x0B into 0x0F and leaves the neighbouring bits alone.
	Byte = static_cast<uint8>((Byte & ~FieldMask) | (Value ? ByteMask : 0));
}

void UBoolProperty::InitializeValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, false);
	}
}

void UBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize,
		                 GetPropertyValue(static_cast<const uint8*>(Src) + Index * ElementSize));
	}
}

void UBoolProperty::CopyCompleteValueToScriptVM(void* Dest, const void* Src) const
{
	*static_cast<bool*>(Dest) = GetPropertyValue(Src);
}

void UBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* UBoolProperty::ImportText(const TCHAR* Buffer, void* Data) const
{
	const FStringView Word = PropertyText::ReadWord(Buffer);
	if (EqualsIgnoreCase(Word, TEXT("True")))
	{
		SetPropertyValue(Data, true);
	}
	else if (EqualsIgnoreCase(Word, TEXT("False")))
	{
		SetPropertyValue(Data, false);
	}
	else
	{
		// Any other word is a failure, and Data keeps its old value.
		return nullptr;
	}
	return Buffer + Word.size();
}
