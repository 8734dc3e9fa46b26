/*
 * Keeps classes in a map under their own name and hands out pointers into it.
 */
#include "ClassTable.h"

bool FClassTable::Add(FKnownClass&& Class)
{
	// Copied first, since the next line moves Class away.
	const std::string Name = Class.Info.Name;
	return Classes.emplace(Name, std::move(Class)).second;
}

const FKnownClass* FClassTable::Find(const std::string& Name) const
{
	const auto Found = Classes.find(Name);
	return Found != Classes.end() ? &Found->second : nullptr;
}

FKnownClass* FClassTable::Find(const std::string& Name)
{
	const auto Found = Classes.find(Name);
	return Found != Classes.end() ? &Found->second : nullptr;
}
