#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

#include <vector>

// The registrations that compiled-in classes queue while static data is initialised, and the
// object-system start-up that works through them. Every list is created on first use, so the
// order of the static initialisers does not matter.

// A class registration record: Register() builds the class object through its StaticClass.
class COREUOBJECT_API FFieldCompiledInInfo
{
public:
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc) {}
	virtual ~FFieldCompiledInInfo() = default;

	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;

	SIZE_T Size;
	uint32 Crc;
	UClass* OldClass = nullptr;
	bool bHasChanged = false;
};

// Appends a class registration record to the list that start-up registers.
COREUOBJECT_API void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize,
                                           uint32 Crc);

template <typename TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
	    : FFieldCompiledInInfo(InClassSize, InCrc)
	{
		UClassCompiledInDefer(this, InName, InClassSize, InCrc);
	}

	UClass* Register() const override { return TClass::StaticClass(); }
	const TCHAR* ClassPackage() const override { return TClass::StaticPackage(); }
};

using FInitSearchableValues = void (*)(std::vector<std::pair<FName, FName>>&);

// Appends a class-construct function to the list that start-up runs and, during the initial
// load, tells the package loader of the class and its default object to come. Dynamic classes
// (made by converted content) are not supported here.
COREUOBJECT_API void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name,
                                            const TCHAR* PackageName, bool bDynamic, const TCHAR* DynamicPathName,
                                            FInitSearchableValues InInitSearchableValues);

struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName,
	                 bool bDynamic, const TCHAR* DynamicPathName = nullptr,
	                 FInitSearchableValues InInitSearchableValues = nullptr)
	{
		UObjectCompiledInDefer(InRegister, InStaticClass, Name, PackageName, bDynamic, DynamicPathName,
		                       InInitSearchableValues);
	}
};

// Object-system start-up: registers the engine's own classes and every listed record, empties
// the list, and hooks ProcessNewlyLoadedUObjects to the module manager's loaded-objects event.
COREUOBJECT_API void InitUObject();
COREUOBJECT_API bool IsUObjectSystemInitialized();

// Until nothing is pending: registers listed records; completes pending class registrations
// (packages made, classes placed in them); runs listed class-construct functions in order; then
// makes the default objects of the classes just built, those of "/Script/CoreUObject" first,
// then "/Script/Engine", then all others.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

// Completes every pending class registration.
COREUOBJECT_API void UObjectProcessRegistrants();
