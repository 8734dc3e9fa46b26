/*
 * Finds and creates packages, and keeps the redirector list in step with the lifetime of each
 * redirector. CreatePackage hands back an existing package of the same name and outer, so asking
 * twice yields one object.
 */
#include "UObject/Package.h"

#include "RedirectorList.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/UObjectGlobals.h"

IMPLEMENT_INTRINSIC_CLASS(UPackage);
IMPLEMENT_INTRINSIC_CLASS(UObjectRedirector);

UObjectRedirector::UObjectRedirector(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	RedirectorList::Add(this);
}

UObjectRedirector::~UObjectRedirector()
{
	RedirectorList::Remove(this);
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(InOuter, PackageName))
	{
		return Existing;
	}
	return NewObject<UPackage>(InOuter, UPackage::StaticClass(), FName(PackageName), RF_Public);
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	// The cast relies on the class filter: the search only returns objects whose class is UPackage
	// or derives from it.
	return static_cast<UPackage*>(
	    StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName, FNAME_Find), false, false));
}

UPackage* GetTransientPackage()
{
	// Made on first use.
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		// CreatePackage gives only RF_Public, so the transient mark is added here.
		TransientPackage->SetFlags(RF_Transient);
	}
	return TransientPackage;
}
