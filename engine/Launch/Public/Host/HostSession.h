#pragma once

#include "Containers/UnrealString.h"

#include <iosfwd>

class FEngineLoop;

// A console session of the headless host: reads commands one per line, runs each through the
// command table, writes results to Out (one line per command) and log and error lines to Err,
// errors starting with "error: ". A failing command does not end the session.
class FHostSession
{
public:
	FHostSession(FEngineLoop& InEngineLoop, std::ostream& InOut, std::ostream& InErr);

	// Runs commands from In until its end or quit; writes a prompt to Err before each line when
	// bPrompt (an interactive terminal). True when every command succeeded.
	bool Run(std::istream& In, bool bPrompt);
	// Runs one command line; a blank line does nothing and succeeds.
	bool RunLine(FStringView Line);

	FEngineLoop& GetEngineLoop() { return EngineLoop; }
	// The command's result line, on standard output.
	void Result(const FString& Line);
	void Log(const FString& Line);
	// Writes "error: Message" and answers false, so that a handler can return it.
	bool Error(const FString& Message);
	// Ends the session after the current command.
	void RequestQuit() { bQuitRequested = true; }

private:
	FEngineLoop& EngineLoop;
	std::ostream& Out;
	std::ostream& Err;
	bool bQuitRequested = false;
	bool bCommandWroteError = false;
};
