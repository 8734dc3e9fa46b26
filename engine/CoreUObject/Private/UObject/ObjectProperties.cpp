/*
 * Writes object references as path names and reads them back by looking the path up among the
 * objects in the hash tables. A null reference is the word None. An object that is found must also
 * pass AllowObject; otherwise the import gives nullptr and Data stays as it was.
 */
#include "PropertyText.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

IMPLEMENT_INTRINSIC_CLASS(UObjectPropertyBase);
IMPLEMENT_INTRINSIC_CLASS(UObjectProperty);
IMPLEMENT_INTRINSIC_CLASS(UClassProperty);

void UObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	const UObject* Object = GetPropertyValue(PropertyValue);
	ValueStr += Object ? Object->GetPathName() : FString(TEXT("None"));
}

const TCHAR* UObjectPropertyBase::ImportText(const TCHAR* Buffer, void* Data) const
{
	const FStringView Path = PropertyText::ReadPath(Buffer);
	if (Path.empty())
	{
		return nullptr;
	}
	UObject* Object = nullptr;
	if (!EqualsIgnoreCase(Path, TEXT("None")))
	{
		Object = StaticFindObject(PropertyClass, nullptr, *FString(Path));
		if (!Object || !AllowObject(Object))
		{
			return nullptr;
		}
	}
	SetPropertyValue(Data, Object);
	return Buffer + Path.size();
}

bool UObjectPropertyBase::AllowObject(const UObject* Object) const
{
	return !PropertyClass || Object->IsA(PropertyClass);
}

// The value is itself a class here, so the limit is on what it derives from. PropertyClass is not
// tested again, since the lookup in ImportText already filters by it.
bool UClassProperty::AllowObject(const UObject* Object) const
{
	const UClass* Class = Cast<UClass>(Object);
	return Class && (!MetaClass || Class->IsChildOf(MetaClass));
}
