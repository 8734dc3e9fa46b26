/*
 * Lets a structure serve as a property by forwarding each operation to its UScriptStruct. Setting
 * up and destroying cover all ArrayDim elements, copying covers Count, and text conversion covers
 * one. SetStruct has to come first, since the rest depends on Struct.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_INTRINSIC_CLASS(UStructProperty);

void UStructProperty::SetStruct(UScriptStruct* InStruct)
{
	Struct = InStruct;
	// Elements lie this many bytes apart: with a size of 12, element 2 starts at byte 24. The size
	// is read once, so it must be final by now.
	ElementSize = Struct->GetPropertiesSize();
}

void UStructProperty::InitializeValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		Struct->InitializeStruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void UStructProperty::DestroyValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		Struct->DestroyStruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void UStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Struct->CopyScriptStruct(static_cast<uint8*>(Dest) + Index * ElementSize,
		                         static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

void UStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	Struct->ExportText(ValueStr, PropertyValue);
}

const TCHAR* UStructProperty::ImportText(const TCHAR* Buffer, void* Data) const
{
	return Struct->ImportText(Buffer, Data);
}
