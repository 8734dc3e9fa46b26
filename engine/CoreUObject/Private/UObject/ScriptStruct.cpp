/*
 * Works on values of structures described at run time by visiting each property on the
 * PropertyLink chain: setting up, destroying, copying, and converting to and from text such as
 * (X=1.000000,Y=2.000000). Text is read into a temporary value, which replaces the real one only
 * when all fields parsed. The last function describes FVector as such a structure and keeps the
 * result for later calls.
 */
#include "PropertyText.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_INTRINSIC_CLASS(UScriptStruct);

// Dest is taken as raw memory: whatever it held is overwritten, not destroyed. Zeroing also gives
// a known content to the bytes that no property covers.
void UScriptStruct::InitializeStruct(void* Dest) const
{
	std::memset(Dest, 0, static_cast<SIZE_T>(PropertiesSize));
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->InitializeValue_InContainer(Dest);
	}
}

// Ends the property values only; the memory stays with the caller.
void UScriptStruct::DestroyStruct(void* Dest) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->DestroyValue_InContainer(Dest);
	}
}

// Copies property by property, so bytes that belong to no property, such as padding, are not
// carried over.
void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Dest),
		                            Property->ContainerPtrToValuePtr<void>(Src));
	}
}

void UScriptStruct::ExportText(FString& ValueStr, const void* Value) const
{
	ValueStr += TEXT('(');
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		// The head of the chain is the first field written, so it alone gets no comma.
		if (Property != PropertyLink)
		{
			ValueStr += TEXT(',');
		}
		ValueStr += Property->GetFName().GetPlainView();
		ValueStr += TEXT('=');
		Property->ExportTextItem(ValueStr, Property->ContainerPtrToValuePtr<void>(Value));
	}
	ValueStr += TEXT(')');
}

namespace
{
// Field names may contain an underscore but no sign or point, unlike the words that ReadWord
// takes.
FStringView ReadFieldName(const TCHAR* Buffer)
{
	const TCHAR* End = Buffer;
	while ((*End >= TEXT('0') && *End <= TEXT('9')) || (*End >= TEXT('a') && *End <= TEXT('z')) ||
	       (*End >= TEXT('A') && *End <= TEXT('Z')) || *End == TEXT('_'))
	{
		++End;
	}
	return FStringView(Buffer, static_cast<SIZE_T>(End - Buffer));
}

// Reads the fields into Value; nullptr at the first thing that does not parse.
const TCHAR* ReadFields(const UScriptStruct& Struct, const TCHAR* Buffer, void* Value)
{
	using namespace PropertyText;
	Buffer = SkipBlanks(Buffer);
	if (*Buffer++ != TEXT('('))
	{
		return nullptr;
	}
	Buffer = SkipBlanks(Buffer);
	// An empty pair of parentheses is valid and changes no field.
	if (*Buffer == TEXT(')'))
	{
		return Buffer + 1;
	}
	std::vector<const UProperty*> Seen;
	for (;;)
	{
		const FStringView FieldName = ReadFieldName(Buffer);
		// Find mode leaves the name table as it is; a name unknown to it comes back as None, and
		// the loop below then skips the search.
		const FName Name(FieldName, FNAME_Find);
		const UProperty* Field = nullptr;
		for (UProperty* Property = Struct.PropertyLink; Property && !Name.IsNone();
		     Property = Property->PropertyLinkNext)
		{
			if (Property->GetFName() == Name)
			{
				Field = Property;
				break;
			}
		}
		// Fields may come in any order, but each at most once: "(X=1,X=2)" fails at the second X.
		if (!Field || std::find(Seen.begin(), Seen.end(), Field) != Seen.end())
		{
			return nullptr;
		}
		Seen.push_back(Field);
		Buffer = SkipBlanks(Buffer + FieldName.size());
		if (*Buffer++ != TEXT('='))
		{
			return nullptr;
		}
		// The field gets the whole rest of the text and reports where its own value ended. In
		// "(X=1,Y=2)" X reads "1" and returns the position of the comma; a nested structure comes
		// back through this function in the same way.
		Buffer = Field->ImportText(SkipBlanks(Buffer), Field->ContainerPtrToValuePtr<void>(Value));
		if (!Buffer)
		{
			return nullptr;
		}
		Buffer = SkipBlanks(Buffer);
		const TCHAR Next = *Buffer++;
		if (Next == TEXT(')'))
		{
			return Buffer;
		}
		if (Next != TEXT(','))
		{
			return nullptr;
		}
		Buffer = SkipBlanks(Buffer);
	}
}
} // namespace

const TCHAR* UScriptStruct::ImportText(const TCHAR* Buffer, void* Value) const
{
	// Read into a copy, so that a text that fails half-way leaves Value as it was.
	void* Temporary = FMemory::Malloc(static_cast<SIZE_T>(PropertiesSize), static_cast<uint32>(MinAlignment));
	if (!Temporary)
	{
		return nullptr;
	}
	// The temporary must be a proper value before it is copied into. Starting from the current
	// Value means that fields the text leaves out keep what they had.
	InitializeStruct(Temporary);
	CopyScriptStruct(Temporary, Value);
	const TCHAR* After = ReadFields(*this, Buffer, Temporary);
	if (After)
	{
		CopyScriptStruct(Value, Temporary);
	}
	// Reached on success and failure alike, so the temporary's values are ended before their
	// memory goes.
	DestroyStruct(Temporary);
	FMemory::Free(Temporary);
	return After;
}

// Builds the description on the first call and returns that same object afterwards.
UScriptStruct* Z_Construct_UScriptStruct_FVector()
{
	static UScriptStruct* ReturnStruct = nullptr;
	if (!ReturnStruct)
	{
		UPackage* Package = Z_Construct_UPackage__Script_CoreUObject();
		UScriptStruct* Struct = NewObject<UScriptStruct>(Package, UScriptStruct::StaticClass(), FName(TEXT("Vector")),
		                                                 RF_Public | RF_Transient | RF_MarkAsNative);
		checkf(Struct, "The vector structure could not be described.");
		// Size and field offsets are taken from the compiled FVector, so the description follows
		// its layout if that changes.
		Struct->SetPropertiesSize(sizeof(FVector));
		// Last first, so the children run X, Y, Z.
		static constexpr struct
		{
			const TCHAR* Name;
			int32 Offset;
		} Fields[] = {{TEXT("Z"), STRUCT_OFFSET(FVector, Z)},
		              {TEXT("Y"), STRUCT_OFFSET(FVector, Y)},
		              {TEXT("X"), STRUCT_OFFSET(FVector, X)}};
		for (const auto& Field : Fields)
		{
			UFloatProperty* Property = NewObject<UFloatProperty>(Struct, UFloatProperty::StaticClass(),
			                                                     FName(Field.Name), RF_Public | RF_MarkAsNative);
			Property->Offset_Internal = Field.Offset;
			Property->PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_IsPlainOldData;
			Struct->AddCppProperty(Property);
		}
		// Linked only when all three fields are in place, and before the pointer is kept, so later
		// calls get a finished description.
		Struct->StaticLink();
		ReturnStruct = Struct;
	}
	return ReturnStruct;
}
