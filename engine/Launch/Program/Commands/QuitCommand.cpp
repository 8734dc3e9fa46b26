#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"
#include "Host/HostSession.h"

namespace
{
// `quit`: ends the session; the lines after it are not run. It prints no result.
bool RunQuit(const FHostCommand& Command, FHostSession& Session)
{
	if (!Command.Arguments.empty())
	{
		return Session.Error(TEXT("usage: quit"));
	}
	Session.RequestQuit();
	return true;
}

FHostCommandRegistrant QuitCommand(TEXT("quit"), &RunQuit);
} // namespace
