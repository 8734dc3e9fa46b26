#include "Host/HostSession.h"
#include "HostGame.h"
#include "LaunchEngineLoop.h"

#include <iostream>
#include <unistd.h>

// The headless host: starts the engine over the project, runs console commands from standard
// input and shuts down. Exit code 0 when every command succeeded, 1 when any failed, 2 when the
// engine could not start.
int main(int ArgC, char* ArgV[])
{
	FEngineLoop EngineLoop;
	EngineLoop.SetClient(&FHostGame::Get());
	FString Error;
	if (!EngineLoop.PreInit(ArgC, ArgV, Error) || !EngineLoop.Init(Error))
	{
		std::cerr << "error: " << Error.ToUtf8() << std::endl;
		EngineLoop.Exit();
		return 2;
	}
	FHostSession Session(EngineLoop, std::cout, std::cerr);
	const bool bAllSucceeded = Session.Run(std::cin, isatty(STDIN_FILENO) != 0);
	EngineLoop.Exit();
	return bAllSucceeded ? 0 : 1;
}
