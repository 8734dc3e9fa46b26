#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// A top-level object that holds others: a script package of compiled-in classes
// ("/Script/Engine") or a content package.
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_INTRINSIC_CLASS(UPackage, UObject, CLASS_None, CASTCLASS_UPackage)

public:
	using UObject::UObject;

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	bool HasAnyPackageFlags(EPackageFlags FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags = PackageFlags | NewFlags; }

	const FGuid& GetGuid() const { return Guid; }
	void SetGuid(const FGuid& NewGuid) { Guid = NewGuid; }

private:
	EPackageFlags PackageFlags = PKG_None;
	FGuid Guid;
};

// The package of that name, made when there is none yet.
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
// The package of that name in memory, or nullptr; never loads or makes one.
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
// "/Engine/Transient", the outer of objects that belong to no package; made on first use.
COREUOBJECT_API UPackage* GetTransientPackage();
