/*
 * Checks the defaults of AMyCharacter, the jump bindings it sets up and its jump rule: a press
 * requests a jump only while IsConnected is false, and a release clears the request either way.
 * The base fixture spawns a character in a new world. The rule tests fire the handlers without
 * ticking, so they see the flag alone. The player tests add a controller with a key mapping and
 * drive it with key events and frames, so they also see whether the character leaves the ground.
 */
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "GameTestEnvironment.h"
#include "MyCharacter.h"
#include "UObject/Class.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
class FMyCharacterTest : public testing::Test
{
protected:
	void SetUp() override
	{
		StartObjectSystemOnce();
		World = NewObject<UWorld>(GetTransientPackage());
		Character = World->SpawnActor<AMyCharacter>();
		ASSERT_NE(Character, nullptr);
	}
	void TearDown() override { DestroyObject(World); }

	// Calls the set-up directly on a new component, so no controller is needed. The bindings then
	// have known places, 0 for the press and 1 for the release, and the rule test picks them by
	// index.
	UInputComponent* SetUpInput()
	{
		UInputComponent* Component = NewObject<UInputComponent>(Character);
		Character->SetupPlayerInputComponent(Component);
		return Component;
	}

	void CallByName(const TCHAR* FunctionName)
	{
		UFunction* Function = Character->FindFunction(FName(FunctionName));
		ASSERT_NE(Function, nullptr);
		// No parameter block is passed, so FunctionName must name a function without parameters.
		Character->ProcessEvent(Function, nullptr);
	}

	UWorld* World = nullptr;
	AMyCharacter* Character = nullptr;
};

// Shared by the spawned character and the default object, so both are held to the same values.
void ExpectDefaults(const AMyCharacter& Character)
{
	EXPECT_EQ(Character.Speed, 1.0f);
	EXPECT_FALSE(Character.IsConnected);
	EXPECT_EQ(Character.Direction, FVector::ZeroVector);
	EXPECT_EQ(Character.OldPos, FVector::ZeroVector);
	EXPECT_TRUE(Character.PrimaryActorTick.bCanEverTick);
	EXPECT_TRUE(Character.PrimaryActorTick.bStartWithTickEnabled);
}
} // namespace

TEST_F(FMyCharacterTest, NewCharacterAndDefaultObjectStartFromTheSameDefaults)
{
	ExpectDefaults(*Character);
	ExpectDefaults(*AMyCharacter::StaticClass()->GetDefaultObject<AMyCharacter>());
}

TEST_F(FMyCharacterTest, InputSetUpBindsJumpPressedThenReleasedAsAPair)
{
	const UInputComponent* Component = SetUpInput();
	// Fatal on a mismatch, because the lines below index both bindings.
	ASSERT_EQ(Component->GetNumActionBindings(), 2);
	const FInputActionBinding& Pressed = Component->GetActionBinding(0);
	const FInputActionBinding& Released = Component->GetActionBinding(1);
	EXPECT_EQ(Pressed.ActionName, FName("Jump"));
	EXPECT_EQ(Pressed.KeyEvent, IE_Pressed);
	EXPECT_EQ(Released.ActionName, FName("Jump"));
	EXPECT_EQ(Released.KeyEvent, IE_Released);
	// Both must carry the mark, including the press, which was bound before its partner existed.
	EXPECT_TRUE(Pressed.bPaired);
	EXPECT_TRUE(Released.bPaired);
	EXPECT_TRUE(Pressed.bConsumeInput);
	EXPECT_FALSE(Pressed.bExecuteWhenPaused);
}

// One step of the jump handlers: the state before, the event, and the flag after.
struct FJumpCase
{
	const char* Name;
	bool bPressedBefore;
	bool bConnected;
	EInputEvent Event;
	bool bPressedAfter;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FJumpCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class FJumpRuleTest : public FMyCharacterTest, public testing::WithParamInterface<FJumpCase>
{
};

TEST_P(FJumpRuleTest, InputAndCallByNameFollowTheConnectedRule)
{
	const FJumpCase& Case = GetParam();
	const UInputComponent* Component = SetUpInput();
	for (const bool bByName : {false, true})
	{
		SCOPED_TRACE(bByName ? "called by name" : "through the input binding");
		// Set again on each pass, since the handler run in the first pass may have changed the
		// flag.
		Character->bPressedJump = Case.bPressedBefore;
		Character->IsConnected = Case.bConnected;
		// A value other than zero, so a handler that reset the hold time would be noticed.
		Character->JumpKeyHoldTime = 0.25f;
		if (bByName)
		{
			CallByName(Case.Event == IE_Pressed ? TEXT("StartJump") : TEXT("StopJump"));
		}
		else
		{
			Component->GetActionBinding(Case.Event == IE_Pressed ? 0 : 1).ActionDelegate.Execute();
		}
		EXPECT_EQ(static_cast<bool>(Character->bPressedJump), Case.bPressedAfter);
		EXPECT_EQ(Character->IsConnected, Case.bConnected);
		EXPECT_EQ(Character->JumpKeyHoldTime, 0.25f);
	}
}

// The two connected presses start from opposite flags: false stays false and true stays true.
// Together they show that such a press leaves the flag alone, where a single case could not tell
// that from writing a fixed value.
INSTANTIATE_TEST_SUITE_P(Jump, FJumpRuleTest,
                         testing::Values(FJumpCase{"PressJumps", false, false, IE_Pressed, true},
                                         FJumpCase{"PressWhileConnectedDoesNothing", false, true, IE_Pressed, false},
                                         FJumpCase{"PressWhileConnectedKeepsAFlagSetElsewhere", true, true, IE_Pressed,
                                                   true},
                                         FJumpCase{"ReleaseClears", true, false, IE_Released, false},
                                         FJumpCase{"ReleaseWhileConnectedStillClears", true, true, IE_Released, false}),
                         [](const testing::TestParamInfo<FJumpCase>& Info) { return Info.param.Name; });

namespace
{
// The character possessed by a local player whose "Jump" is the space bar, ticked frame by frame.
class FPlayerJumpTest : public FMyCharacterTest
{
protected:
	void SetUp() override
	{
		// Must run first, as it creates the World and Character used below.
		FMyCharacterTest::SetUp();
		Controller = World->SpawnActor<APlayerController>();
		ASSERT_NE(Controller, nullptr);
		FInputActionKeyMapping Mapping;
		Mapping.ActionName = FName("Jump");
		Mapping.Key = FKey(TEXT("SpaceBar"));
		Controller->GetPlayerInput()->AddActionMapping(Mapping);
		// SetUpInput is not called in these tests; the jump bindings come from the controller
		// taking over the character.
		Controller->Possess(Character);
		World->BeginPlay();
	}

	// Feeds in one key event and then runs frames, one by default, because the bindings fire
	// during the world's tick and not inside InputKey.
	void Key(EInputEvent Event, int32 Frames = 1)
	{
		Controller->InputKey(FKey(TEXT("SpaceBar")), Event);
		Tick(Frames);
	}
	void Tick(int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(1.0f / 60.0f);
		}
	}
	bool IsOnGround() const { return Character->GetCharacterMovement()->IsMovingOnGround(); }

	APlayerController* Controller = nullptr;
};
} // namespace

TEST_F(FPlayerJumpTest, PressJumpsOnceAndLandsWhileReleaseClearsTheRequest)
{
	Key(IE_Pressed);
	EXPECT_TRUE(Character->bPressedJump);
	EXPECT_FALSE(IsOnGround());
	// 120 frames of 1/60 second make 2 seconds, long enough to rise and land again. The key is
	// still held, so this also shows that the standing request starts no second jump.
	Tick(120);
	EXPECT_TRUE(IsOnGround()) << "one press, one jump, back on the ground";
	EXPECT_TRUE(Character->bPressedJump) << "only a release clears the request";
	Key(IE_Released);
	EXPECT_FALSE(Character->bPressedJump);
}

TEST_F(FPlayerJumpTest, UnmarkingConnectedWhileTheKeyIsHeldStartsNoJumpButTheNextPressDoes)
{
	Character->IsConnected = true;
	// The handler runs here, while IsConnected is true, and leaves the flag false. Clearing
	// IsConnected afterwards does not replay the press, so the ten frames that follow bring no
	// jump.
	Key(IE_Pressed);
	Character->IsConnected = false;
	Tick(10);
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_TRUE(IsOnGround());

	// The key goes up before it goes down again, so that the second event counts as a new press.
	Key(IE_Released);
	Key(IE_Pressed);
	EXPECT_TRUE(Character->bPressedJump);
	EXPECT_FALSE(IsOnGround());
}
