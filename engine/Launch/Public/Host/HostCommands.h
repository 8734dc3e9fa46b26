#pragma once

#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "UObject/NameTypes.h"

#include <unordered_map>

struct FHostCommand;
class FHostSession;

// Runs one command: writes its result line (or error lines) through the session and answers
// whether it succeeded.
using FHostCommandHandler = TDelegate<bool(const FHostCommand&, FHostSession&)>;

// The host's table of console commands. Each command lives in its own source file and adds
// itself with a static FHostCommandRegistrant, so that new commands need no change elsewhere.
class FHostCommands
{
public:
	// Created on first use, so that registrants in any translation unit find it.
	static FHostCommands& Get();

	// Names ignore letter case; a later registration under an equal name replaces the earlier.
	void Register(FStringView Name, const FHostCommandHandler& Handler);
	// The handler of the command, or null when there is none of that name.
	const FHostCommandHandler* Find(FStringView Name) const;

private:
	FHostCommands() = default;

	std::unordered_map<FName, FHostCommandHandler> Handlers;
};

// Registers a command while static data is initialised:
//   static FHostCommandRegistrant TickCommand(TEXT("tick"), &RunTick);
struct FHostCommandRegistrant
{
	FHostCommandRegistrant(const TCHAR* Name, bool (*Handler)(const FHostCommand&, FHostSession&))
	{
		FHostCommands::Get().Register(Name, FHostCommandHandler::CreateStatic(Handler));
	}
};
