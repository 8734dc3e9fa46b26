/*
 * Runs the engine's game as the loop's client and logs when the player's character leaves or
 * reaches the ground. Each tick advances the game first, then compares the ground state with the
 * remembered one, so only changes are logged.
 */
#include "HostGame.h"

#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Reflection/HostTargets.h"

#include <cstdio>
#include <iostream>

FHostGame& FHostGame::Get()
{
	static FHostGame Game;
	return Game;
}

bool FHostGame::Start(FString& OutError)
{
	if (!GameEngine.Start(OutError))
	{
		return false;
	}
	// The pawn is looked up at every call instead of being captured, so the target follows a
	// change of pawn.
	HostTargets::RegisterNamedTarget(
	    TEXT("player"),
	    HostTargets::FResolver::CreateLambda([]() -> UObject* { return Get().GameEngine.GetPlayerPawn(); }));
	bPlayerWasOnGround = true;
	return true;
}

void FHostGame::Tick(float DeltaSeconds)
{
	GameEngine.Tick(DeltaSeconds);
	++FramesRun;
	ReportJumpState();
}

void FHostGame::Stop()
{
	GameEngine.Stop();
}

void FHostGame::ReportJumpState()
{
	const ACharacter* Character = Cast<ACharacter>(GameEngine.GetPlayerPawn());
	// The remembered state is kept while there is no character.
	if (!Character)
	{
		return;
	}
	const bool bOnGround = Character->GetCharacterMovement()->IsMovingOnGround();
	if (bOnGround != bPlayerWasOnGround)
	{
		char Line[128];
		std::snprintf(Line, sizeof(Line), "frame %llu: player %s the ground (Z=%f)",
		              static_cast<unsigned long long>(FramesRun), bOnGround ? "reached" : "left",
		              Character->GetActorLocation().Z);
		// A log line: the command's own result stays the one line on standard output.
		std::cerr << Line << std::endl;
		bPlayerWasOnGround = bOnGround;
	}
}
