/*
 * Reads commands line by line, runs each through the handler registered under its first word, and
 * reports whether all succeeded. Results go to Out, while the prompt, log lines and errors go to
 * Err, so Out carries results alone. bCommandWroteError links Error to RunLine: a command that
 * wrote an error has failed, whatever its handler returned.
 */
#include "Host/HostSession.h"

#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"

#include <istream>
#include <ostream>
#include <string>

FHostSession::FHostSession(FEngineLoop& InEngineLoop, std::ostream& InOut, std::ostream& InErr)
    : EngineLoop(InEngineLoop), Out(InOut), Err(InErr)
{
}

bool FHostSession::Run(std::istream& In, bool bPrompt)
{
	bool bAllSucceeded = true;
	std::string Line;
	while (!bQuitRequested)
	{
		if (bPrompt)
		{
			Err << "> " << std::flush;
		}
		if (!std::getline(In, Line))
		{
			break;
		}
		if (!Line.empty() && Line.back() == '\r')
		{
			Line.pop_back();
		}
		// The &= still runs this line after an earlier failure, where && would skip it.
		bAllSucceeded &= RunLine(FString::FromUtf8(Line).View());
	}
	return bAllSucceeded;
}

bool FHostSession::RunLine(FStringView Line)
{
	FHostCommand Command;
	FString ParseError;
	if (!ParseHostCommandLine(Line, Command, ParseError))
	{
		return Error(ParseError);
	}
	if (Command.Name.IsEmpty())
	{
		return true;
	}
	const FHostCommandHandler* Handler = FHostCommands::Get().Find(Command.Name);
	if (!Handler)
	{
		return Error(FString(TEXT("unknown command '")) + Command.Name + TEXT("'"));
	}
	// Cleared for each command, or an error from an earlier line would fail this one.
	bCommandWroteError = false;
	const bool bSucceeded = Handler->Execute(Command, *this);
	// Every failure shows as an error line, even from a handler that wrote none.
	if (!bSucceeded && !bCommandWroteError)
	{
		Error(FString(TEXT("command '")) + Command.Name + TEXT("' failed"));
	}
	return bSucceeded && !bCommandWroteError;
}

void FHostSession::Result(const FString& Line)
{
	Out << Line.ToUtf8() << std::endl;
}

void FHostSession::Log(const FString& Line)
{
	Err << Line.ToUtf8() << std::endl;
}

// Returns false so that a handler can report and fail in one return statement.
bool FHostSession::Error(const FString& Message)
{
	bCommandWroteError = true;
	Err << "error: " << Message.ToUtf8() << std::endl;
	return false;
}
