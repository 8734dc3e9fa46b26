#pragma once

#include "Definitions.h"
#include "Manifest.h"

#include <map>
#include <string>

// A class the generator can name: one of the module being generated, one of a module it depends
// on (from that module's manifest), or UObject, which the runtime declares by hand.
struct FKnownClass
{
	FClassInfo Info;
	std::string Module;
	std::string ApiMacro;
	// Set for classes of the module being generated.
	FClassDef* Def = nullptr;
	const FHeaderDef* Header = nullptr;
	// Its construct functions come with the runtime.
	bool bIntrinsic = false;
};

class FClassTable
{
public:
	// False when a class of that name is known already.
	bool Add(FKnownClass&& Class);
	const FKnownClass* Find(const std::string& Name) const;
	FKnownClass* Find(const std::string& Name);
	size_t Num() const { return Classes.size(); }

private:
	std::map<std::string, FKnownClass> Classes;
};
