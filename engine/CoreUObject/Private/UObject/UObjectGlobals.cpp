/*
 * Creates, destroys and finds objects. Creation checks class, outer and name before it allocates,
 * then runs the class constructor under an FObjectInitializer, from which the base constructor
 * takes the object's identity and enters it in the hash tables. Searches use those tables, by name
 * within an outer or by a path split at "." and ":". Destruction takes an object with everything
 * inside it, after clearing default-object and redirector pointers to them.
 */
#include "UObject/UObjectGlobals.h"

#include "ObjectPath.h"
#include "RedirectorList.h"
#include "UObjectHash.h"

#include <cstring>
#include <string>

bool GIsInitialLoad = true;

namespace
{
thread_local bool GIsAsyncLoadingThread = false;

bool IsUnwanted(const UObjectBase* Object, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	// Objects still marked AsyncLoading are hidden from every thread but one marked as loading,
	// whatever flags the caller passed.
	if (!GIsAsyncLoadingThread)
	{
		ExclusiveInternalFlags = ExclusiveInternalFlags | EInternalObjectFlags::AsyncLoading;
	}
	return Object->HasAnyFlags(ExclusiveFlags) || Object->HasAnyInternalFlags(ExclusiveInternalFlags);
}

bool IsOfClass(const UObjectBase* Object, const UClass* Class, bool bExactClass)
{
	// No class means no filter. An object that has no class itself matches only in that case.
	if (!Class)
	{
		return true;
	}
	const UClass* ObjectClass = Object->GetClass();
	return bExactClass ? ObjectClass == Class : ObjectClass && ObjectClass->IsChildOf(Class);
}
// Any object of that name in Outer, whatever its flags: names must stay unique among all.
bool IsNameTaken(UObject* Outer, FName Name)
{
	return FUObjectHashTables::Get().FindFirst(Name, Outer, false, [](const UObjectBase*) { return true; }) != nullptr;
}
} // namespace

FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
	const FString BaseName = Class->GetName() + TEXT("_");
	for (;;)
	{
		// The counter belongs to the class and moves on with each try: at 3, a class Door tries
		// Door_3 and, if that is taken in Outer, Door_4. Numbers used in one outer are therefore
		// not tried again in another.
		const FName Candidate(BaseName + FString::FromUtf8(std::to_string(Class->ClassUnique++)));
		if (!IsNameTaken(Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags,
                                        EInternalObjectFlags InternalSetFlags)
{
	const bool bIsDefaultObject = (SetFlags & RF_ClassDefaultObject) != 0;
	// An abstract class can be instantiated only as its own default object.
	if (!Class || !Class->ClassConstructor || (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsDefaultObject))
	{
		return nullptr;
	}
	// Only packages may stand at the top without an outer.
	if (!InOuter && !Class->IsChildOf(UPackage::StaticClass()))
	{
		return nullptr;
	}
	if (InOuter && Class->ClassWithin && !InOuter->IsA(Class->ClassWithin))
	{
		return nullptr;
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	else if (IsNameTaken(InOuter, Name))
	{
		// A requested name that is in use makes the creation fail; the object that holds it is not
		// replaced.
		return nullptr;
	}

	const SIZE_T Size = static_cast<SIZE_T>(Class->GetPropertiesSize());
	void* Memory = FMemory::Malloc(Size, static_cast<uint32>(Class->GetMinAlignment()));
	if (!Memory)
	{
		return nullptr;
	}
	std::memset(Memory, 0, Size);
	UObject* Object = static_cast<UObject*>(Memory);
	if (bIsDefaultObject)
	{
		// Set before the constructor runs, so the default object can already be reached through
		// its class during its own construction.
		Class->ClassDefaultObject = Object;
	}
	{
		// The inner scope takes the initializer off the thread's stack before PostInitProperties,
		// which therefore runs after the construction has ended.
		FObjectInitializer ObjectInitializer(Object, Class, InOuter, Name, SetFlags, InternalSetFlags);
		Class->ClassConstructor(ObjectInitializer);
	}
	Object->PostInitProperties();
	return Object;
}

bool DestroyObject(UObject* Object)
{
	if (!Object || Object->HasAnyInternalFlags(EInternalObjectFlags::Native))
	{
		return false;
	}
	const UPackage* Package = Cast<UPackage>(Object);
	if (Package && Package->HasAnyPackageFlags(PKG_CompiledIn))
	{
		return false;
	}
	// The object, then everything inside it breadth first; destroyed from the back, so that no
	// object outlives its outer.
	std::vector<UObject*> Doomed{Object};
	GetObjectsWithOuter(Object, Doomed, true);
	// The whole set is checked before anything is changed, so a refusal leaves every object as it
	// was.
	for (const UObject* Inner : Doomed)
	{
		if (Inner->HasAnyInternalFlags(EInternalObjectFlags::Native))
		{
			return false;
		}
	}
	// A class may go before its default object, so unhook default objects first.
	for (UObject* Victim : Doomed)
	{
		if (UClass* Class = Victim->GetClass(); Class && Class->ClassDefaultObject == Victim)
		{
			Class->ClassDefaultObject = nullptr;
		}
		Victim->SetFlags(RF_BeginDestroyed | RF_FinishDestroyed);
	}
	// Redirectors elsewhere must not keep pointing into the memory about to be freed.
	RedirectorList::ForgetDestinationsIn(Object);
	for (auto It = Doomed.rbegin(); It != Doomed.rend(); ++It)
	{
		delete *It;
	}
	return true;
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass, bool bAnyPackage,
                              EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	// ANY_PACKAGE is a marker and not a real outer, so it is turned into a flag before the tables
	// are asked.
	const bool bAnyOuter = bAnyPackage || InOuter == ANY_PACKAGE;
	UObjectBase* Found = FUObjectHashTables::Get().FindFirst(
	    InName, bAnyOuter ? nullptr : InOuter, bAnyOuter,
	    [&](const UObjectBase* Object) {
		    return !IsUnwanted(Object, ExclusiveFlags, ExclusiveInternalFlags) && IsOfClass(Object, Class, bExactClass);
	    });
	return static_cast<UObject*>(Found);
}

// Searches in one of two ways. With ANY_PACKAGE, the text may be just the tail of a full name and
// the object may lie anywhere; otherwise the text is a path followed step by step down from
// InOuter. An empty or null name finds nothing.
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	const FStringView Text(Name ? Name : TEXT(""));
	if (Text.empty())
	{
		return nullptr;
	}
	if (InOuter == ANY_PACKAGE)
	{
		// For "/Game/Map.Level:Door" the last part is Door. Looking that up by name first leaves
		// few candidates for the longer comparison with the full name, and makes the last part
		// match as a whole name.
		const SIZE_T LastSeparator = Text.find_last_of(TEXT(".:"));
		const FStringView ObjectPart = LastSeparator == FStringView::npos ? Text : Text.substr(LastSeparator + 1);
		// Find mode: a lookup never adds to the name table, and a name that is not there names
		// no object.
		const FName ObjectName(ObjectPart, FNAME_Find);
		if (ObjectName.IsNone())
		{
			return nullptr;
		}
		UObjectBase* Found = FUObjectHashTables::Get().FindFirst(
		    ObjectName, nullptr, true,
		    [&](const UObjectBase* Object)
		    {
			    return !IsUnwanted(Object, RF_NewerVersionExists, EInternalObjectFlags::None) &&
			           IsOfClass(Object, Class, ExactClass) &&
			           FullNameEndsWith(static_cast<const UObject*>(Object), Text);
		    });
		return static_cast<UObject*>(Found);
	}

	// A path below InOuter: every part but the last names an outer, of any class.
	UObject* Outer = InOuter;
	SIZE_T Start = 0;
	for (;;)
	{
		// With a null InOuter, "/Game/Map.Level" first finds /Game/Map among the objects without
		// an outer, then Level inside it. Class and ExactClass apply to that last step only.
		const SIZE_T Separator = Text.find_first_of(TEXT(".:"), Start);
		const FName PartName(Text.substr(Start, Separator == FStringView::npos ? FStringView::npos : Separator - Start),
		                     FNAME_Find);
		// A part that is not in the name table ends the search, as no object can carry it.
		if (PartName.IsNone())
		{
			return nullptr;
		}
		if (Separator == FStringView::npos)
		{
			return StaticFindObjectFast(Class, Outer, PartName, ExactClass, false, RF_NewerVersionExists);
		}
		Outer = StaticFindObjectFast(nullptr, Outer, PartName, false, false, RF_NewerVersionExists);
		if (!Outer)
		{
			return nullptr;
		}
		Start = Separator + 1;
	}
}

void GetObjectsWithOuter(const UObject* Outer, std::vector<UObject*>& Results, bool bIncludeNested)
{
	std::vector<UObjectBase*> Found;
	FUObjectHashTables::Get().GetInners(Outer, Found, bIncludeNested);
	// Results is added to, not cleared; DestroyObject depends on this, having put the outer itself
	// in front.
	Results.reserve(Results.size() + Found.size());
	for (UObjectBase* Object : Found)
	{
		Results.push_back(static_cast<UObject*>(Object));
	}
}

bool IsInAsyncLoadingThread()
{
	return GIsAsyncLoadingThread;
}

// Changes the mark for the calling thread only, so a thread has to set it for itself before its
// lookups can return AsyncLoading objects.
void SetIsInAsyncLoadingThread(bool bIsLoadingThread)
{
	GIsAsyncLoadingThread = bIsLoadingThread;
}
