#include "Host/HostCommands.h"

FHostCommands& FHostCommands::Get()
{
	static FHostCommands Commands;
	return Commands;
}

void FHostCommands::Register(FStringView Name, const FHostCommandHandler& Handler)
{
	Handlers[FName(Name)] = Handler;
}

const FHostCommandHandler* FHostCommands::Find(FStringView Name) const
{
	// Only looks the name up, so that unknown commands do not fill the name table.
	const FName Key(Name, FNAME_Find);
	if (Key.IsNone())
	{
		return nullptr;
	}
	const auto Found = Handlers.find(Key);
	return Found == Handlers.end() ? nullptr : &Found->second;
}
