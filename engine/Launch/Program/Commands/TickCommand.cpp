/*
 * Adds the console command that advances the engine loop by a requested number of frames. The
 * arguments are checked in full before the first frame runs, so a refused line leaves the loop
 * where it was.
 */
#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"
#include "Host/HostSession.h"
#include "LaunchEngineLoop.h"

#include <charconv>
#include <string>

namespace
{
// `tick [N]`: runs N frames (1 when not given) and prints the number of frames run so far.
bool RunTick(const FHostCommand& Command, FHostSession& Session)
{
	if (Command.Arguments.size() > 1 || (Command.Arguments.size() == 1 && Command.Arguments[0].IsNamed()))
	{
		return Session.Error(TEXT("usage: tick [N]"));
	}
	uint32 Count = 1;
	if (!Command.Arguments.empty())
	{
		const std::string Text = Command.Arguments[0].Value.ToUtf8();
		const auto [End, Result] = std::from_chars(Text.data(), Text.data() + Text.size(), Count);
		// from_chars stops at the first character it cannot use, so "5x" is caught by the end
		// check, while "-1" and 4294967296 (too large for uint32) fail through Result.
		if (Result != std::errc() || End != Text.data() + Text.size())
		{
			return Session.Error(FString(TEXT("tick: '")) + Command.Arguments[0].Value +
			                     TEXT("' is not a frame count"));
		}
	}
	FEngineLoop& EngineLoop = Session.GetEngineLoop();
	for (uint32 Frame = 0; Frame < Count; ++Frame)
	{
		EngineLoop.Tick();
	}
	Session.Result(FString::FromUtf8("frame " + std::to_string(EngineLoop.GetFrameNumber())));
	return true;
}

FHostCommandRegistrant TickCommand(TEXT("tick"), &RunTick);
} // namespace
