/*
 * Turns the text of a reflection command into an object and a member name, and helps look up and
 * describe that member. Resolve tries the registered names first and class names second, so a
 * registered name hides a class of the same name. Whenever it gives nullptr it has already written
 * the error, so a caller need not add one.
 */
#include "Reflection/HostTargets.h"

#include "Host/HostSession.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <unordered_map>

namespace
{
// Created on first use: the game registers its targets during start-up.
std::unordered_map<FName, HostTargets::FResolver>& NamedTargets()
{
	static std::unordered_map<FName, HostTargets::FResolver> Targets;
	return Targets;
}
} // namespace

void HostTargets::RegisterNamedTarget(FStringView Name, const FResolver& Resolver)
{
	NamedTargets()[FName(Name)] = Resolver;
}

UObject* HostTargets::Resolve(FStringView Text, FHostSession& Session, FString& OutTargetName, FString& OutMemberName)
{
	// With the last dot as the split, "A.B.C" gives target "A.B" and member "C"; "A." and ".B" are
	// refused.
	const SIZE_T Dot = Text.rfind(u'.');
	if (Dot == FStringView::npos || Dot == 0 || Dot + 1 == Text.size())
	{
		Session.Error(FString(TEXT("expected TARGET.MEMBER, got '")) + Text + TEXT("'"));
		return nullptr;
	}
	OutTargetName = FString(Text.substr(0, Dot));
	OutMemberName = FString(Text.substr(Dot + 1));

	// FNAME_Find looks the name up without adding it, so mistyped targets do not fill the name
	// table.
	const auto Named = NamedTargets().find(FName(OutTargetName, FNAME_Find));
	if (Named != NamedTargets().end())
	{
		UObject* Object = Named->second.Execute();
		// A registered name whose object is absent ends here and does not fall back to a class.
		if (!Object)
		{
			Session.Error(FString(TEXT("'")) + OutTargetName + TEXT("' does not exist now"));
		}
		return Object;
	}
	UClass* Class = FindObject<UClass>(ANY_PACKAGE, *OutTargetName);
	if (!Class)
	{
		Session.Error(FString(TEXT("unknown class '")) + OutTargetName + TEXT("'"));
		return nullptr;
	}
	UObject* Default = Class->GetDefaultObject();
	if (!Default)
	{
		Session.Error(FString(TEXT("class '")) + OutTargetName + TEXT("' has no default object"));
	}
	return Default;
}

UProperty* HostTargets::FindProperty(const UClass* Class, FStringView Name)
{
	for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->GetFName() == Name)
		{
			return Property;
		}
	}
	return nullptr;
}

FString HostTargets::KindName(const UProperty* Property)
{
	if (Property->IsA<UFloatProperty>())
	{
		return TEXT("float");
	}
	if (Property->IsA<UIntProperty>())
	{
		return TEXT("int");
	}
	if (Property->IsA<UBoolProperty>())
	{
		return TEXT("bool");
	}
	if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
	{
		// Structures are reflected without their prefix; the host shows the native name.
		return FString(TEXT("struct F")) + Struct->Struct->GetName();
	}
	if (Property->IsA<UStrProperty>())
	{
		return TEXT("str");
	}
	if (Property->IsA<UClassProperty>())
	{
		return TEXT("class");
	}
	// Whatever matched no test above is called an object, so a new kind needs its own test before
	// this line.
	return TEXT("object");
}
