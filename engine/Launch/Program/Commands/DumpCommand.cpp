#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"
#include "Host/HostSession.h"
#include "Reflection/HostTargets.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

namespace
{
FString Printf(const char* Format, auto... Args)
{
	char Buffer[256];
	std::snprintf(Buffer, sizeof(Buffer), Format, Args...);
	return FString(Buffer);
}

FString PathOf(const UObject* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("None"));
}

// The class's flags as declared, without the engine's bookkeeping bits.
uint32 DeclaredFlags(const UClass* Class)
{
	return static_cast<uint32>(Class->ClassFlags) & ~static_cast<uint32>(CLASS_Intrinsic | CLASS_Constructed);
}

FString PropertyLine(const char* Label, const UProperty* Property)
{
	return FString(Label) + Property->GetName() + TEXT(" ") + HostTargets::KindName(Property) +
	       Printf(" flags=0x%016" PRIX64, static_cast<uint64>(Property->PropertyFlags));
}

// `dump PACKAGE`: every class of the package in the order it was registered, with its own
// functions (and their parameters) and properties.
bool RunDump(const FHostCommand& Command, FHostSession& Session)
{
	if (Command.Arguments.size() != 1 || Command.Arguments[0].IsNamed())
	{
		return Session.Error(TEXT("usage: dump PACKAGE"));
	}
	const FString& PackageName = Command.Arguments[0].Value;
	UPackage* Package = FindPackage(nullptr, *PackageName);
	if (!Package)
	{
		return Session.Error(FString(TEXT("unknown package '")) + PackageName + TEXT("'"));
	}

	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Package, Inners, false);
	std::vector<UClass*> Classes;
	for (UObject* Inner : Inners)
	{
		UClass* Class = Cast<UClass>(Inner);
		// The default object of UClass itself is a class object too, but no class of the package.
		if (Class && !Class->HasAnyFlags(RF_ClassDefaultObject))
		{
			Classes.push_back(Class);
		}
	}

	for (UClass* Class : Classes)
	{
		Session.Result(FString(TEXT("class ")) + Class->GetName() + TEXT(" super=") + PathOf(Class->GetSuperClass()) +
		               TEXT(" within=") + PathOf(Class->ClassWithin) + TEXT(" config=") +
		               Class->ClassConfigName.ToString() + Printf(" flags=0x%08X", DeclaredFlags(Class)) +
		               Printf(" size=%d", Class->GetPropertiesSize()));
		for (const UFunction* Function : Class->GetFunctions())
		{
			Session.Result(FString(TEXT("  function ")) + Function->GetName() +
			               Printf(" flags=0x%08X parms=%d", static_cast<uint32>(Function->FunctionFlags),
			                      static_cast<int32>(Function->NumParms)));
			for (const UProperty* Parm = Function->PropertyLink; Parm; Parm = Parm->PropertyLinkNext)
			{
				Session.Result(PropertyLine("    param ", Parm));
			}
		}
		// The class's own properties come first in its chain, before those of its super classes.
		for (const UProperty* Property = Class->PropertyLink; Property && Property->GetOuter() == Class;
		     Property = Property->PropertyLinkNext)
		{
			Session.Result(PropertyLine("  property ", Property));
		}
	}
	return true;
}

FHostCommandRegistrant DumpCommand(TEXT("dump"), &RunDump);
} // namespace
