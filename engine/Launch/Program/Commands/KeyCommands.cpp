/*
 * Implements press and release, which send key events to the local player. Both go through
 * RunKeyEvent and differ only in the event they pass. The controller just queues the event, so the
 * printed line confirms the queuing, and the bound actions run in a later frame.
 */
#include "GameFramework/PlayerController.h"
#include "Host/HostCommandLine.h"
#include "Host/HostCommands.h"
#include "Host/HostSession.h"
#include "HostGame.h"

namespace
{
// A key event for the local player, handled on the next frame.
bool RunKeyEvent(const FHostCommand& Command, FHostSession& Session, EInputEvent Event)
{
	if (Command.Arguments.size() != 1 || Command.Arguments[0].IsNamed())
	{
		return Session.Error(FString(TEXT("usage: ")) + Command.Name + TEXT(" KEY"));
	}
	APlayerController* Controller = FHostGame::Get().GetGameEngine().GetPlayerController();
	if (!Controller)
	{
		return Session.Error(TEXT("there is no local player"));
	}
	const FKey Key(*Command.Arguments[0].Value);
	// Checked here so that a mistyped key gets its own message; InputKey would only return false.
	if (!Key.IsValid())
	{
		return Session.Error(FString(TEXT("unknown key '")) + Command.Arguments[0].Value + TEXT("'"));
	}
	Controller->InputKey(Key, Event);
	Session.Result(Command.Name + TEXT(" ") + Key.GetFName().ToString());
	return true;
}

bool RunPress(const FHostCommand& Command, FHostSession& Session)
{
	return RunKeyEvent(Command, Session, IE_Pressed);
}

bool RunRelease(const FHostCommand& Command, FHostSession& Session)
{
	return RunKeyEvent(Command, Session, IE_Released);
}

FHostCommandRegistrant PressCommand(TEXT("press"), &RunPress);
FHostCommandRegistrant ReleaseCommand(TEXT("release"), &RunRelease);
} // namespace
