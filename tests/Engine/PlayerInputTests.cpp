/*
 * Checks the way from raw key events to action bindings. InputKey takes the events in, and
 * ProcessInputStack later matches them with the mappings and calls the bindings of a stack of
 * components, serving the last one in the vector first. The listeners write tagged lines into one
 * log, so a single comparison shows who was called and in which order.
 */
#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Writes the events it receives into a shared log, tagged with its name.
struct FListener
{
	std::string Name;
	// Not owned. The fixture's listeners point at the same log, so calls to different components
	// stay in the order they happened.
	std::vector<std::string>* Log;
	void JumpPressed() { Log->push_back(Name + ":Jump+"); }
	void JumpReleased() { Log->push_back(Name + ":Jump-"); }
	void FirePressed() { Log->push_back(Name + ":Fire+"); }
	void FireReleased() { Log->push_back(Name + ":Fire-"); }
};

FInputActionKeyMapping Mapping(const TCHAR* Action, const TCHAR* Key, bool bShift = false)
{
	FInputActionKeyMapping Result;
	Result.ActionName = FName(Action);
	Result.Key = FKey(Key);
	Result.bShift = bShift;
	return Result;
}

class PlayerInputDispatch : public testing::Test
{
protected:
	void SetUp() override
	{
		Input = NewObject<UPlayerInput>(GetTransientPackage());
		Input->AddActionMapping(Mapping(TEXT("Jump"), TEXT("SpaceBar")));
		Input->AddActionMapping(Mapping(TEXT("Fire"), TEXT("F"), true));
		Lower = MakeComponent(LowerListener);
		Upper = MakeComponent(UpperListener);
	}

	void TearDown() override
	{
		// The objects are destroyed by hand while the fixture's listeners still exist, since the
		// bindings refer to those listeners by address.
		for (UObject* Object : std::vector<UObject*>{Input, Lower, Upper})
		{
			DestroyObject(Object);
		}
	}

	UInputComponent* MakeComponent(FListener& Listener)
	{
		UInputComponent* Component = NewObject<UInputComponent>(GetTransientPackage());
		Component->BindAction("Jump", IE_Pressed, &Listener, &FListener::JumpPressed);
		Component->BindAction("Jump", IE_Released, &Listener, &FListener::JumpReleased);
		Component->BindAction("Fire", IE_Pressed, &Listener, &FListener::FirePressed);
		Component->BindAction("Fire", IE_Released, &Listener, &FListener::FireReleased);
		return Component;
	}

	// The bottom component comes first and the top one last, so {Lower, Upper} offers a key to
	// Upper before Lower.
	void Frame(std::vector<UInputComponent*> Stack) { Input->ProcessInputStack(Stack); }

	std::vector<std::string> Log;
	FListener LowerListener{"lower", &Log};
	FListener UpperListener{"upper", &Log};
	UPlayerInput* Input = nullptr;
	UInputComponent* Lower = nullptr;
	UInputComponent* Upper = nullptr;
};

TEST_F(PlayerInputDispatch, KeyEventsWaitForTheNextFrameAndArriveInOrder)
{
	ASSERT_TRUE(Input->InputKey(FKey(TEXT("SpaceBar")), IE_Pressed));
	ASSERT_TRUE(Input->InputKey(FKey(TEXT("SpaceBar")), IE_Released));
	EXPECT_TRUE(Log.empty());
	Frame({Lower});
	EXPECT_EQ(Log, (std::vector<std::string>{"lower:Jump+", "lower:Jump-"}));
	// No key event came in since the last frame, so the log must stay at 2 entries; more would
	// mean that old events were played again.
	Frame({Lower});
	EXPECT_EQ(Log.size(), 2u) << "each event is handled once";
}

TEST_F(PlayerInputDispatch, TheTopComponentConsumesTheKey)
{
	Input->InputKey(FKey(TEXT("SpaceBar")), IE_Pressed);
	Frame({Lower, Upper});
	// Lower binds Jump as well, so its missing entry shows that the key stopped at Upper.
	EXPECT_EQ(Log, (std::vector<std::string>{"upper:Jump+"}));
}

TEST_F(PlayerInputDispatch, ABindingThatDoesNotConsumeLetsLowerComponentsSeeTheKey)
{
	UInputComponent* Observer = NewObject<UInputComponent>(GetTransientPackage());
	FListener ObserverListener{"observer", &Log};
	// The flag is set on the binding that BindAction returns, and must reach the one stored in the
	// component.
	Observer->BindAction("Jump", IE_Pressed, &ObserverListener, &FListener::JumpPressed).bConsumeInput = false;
	Input->InputKey(FKey(TEXT("SpaceBar")), IE_Pressed);
	Frame({Lower, Observer});
	EXPECT_EQ(Log, (std::vector<std::string>{"observer:Jump+", "lower:Jump+"}));
	// TearDown knows only the fixture's own components, and ObserverListener ends with this test,
	// so the observer has to go here.
	DestroyObject(Observer);
}

TEST_F(PlayerInputDispatch, ModifiersGateThePressAndAHeldActionAlwaysGetsItsRelease)
{
	Input->InputKey(FKey(TEXT("F")), IE_Pressed);
	Input->InputKey(FKey(TEXT("F")), IE_Released);
	Frame({Lower});
	EXPECT_TRUE(Log.empty()) << "Fire needs Shift";

	Input->InputKey(FKey(TEXT("LeftShift")), IE_Pressed);
	Input->InputKey(FKey(TEXT("F")), IE_Pressed);
	// Shift is up again before F is released. The release still arrives because it follows the
	// press that was accepted, not the modifiers of the moment; otherwise the action would stay
	// held.
	Input->InputKey(FKey(TEXT("LeftShift")), IE_Released);
	Input->InputKey(FKey(TEXT("F")), IE_Released);
	Frame({Lower});
	EXPECT_EQ(Log, (std::vector<std::string>{"lower:Fire+", "lower:Fire-"}));
}

TEST_F(PlayerInputDispatch, ARepeatedPressOrAReleaseOfAKeyNotDownDoesNothing)
{
	// Of these three events only the second changes the key from up to down. The release finds the
	// key up and the last press finds it down, so one Jump+ is logged.
	Input->InputKey(FKey(TEXT("SpaceBar")), IE_Released);
	Input->InputKey(FKey(TEXT("SpaceBar")), IE_Pressed);
	Input->InputKey(FKey(TEXT("SpaceBar")), IE_Pressed);
	Frame({Lower});
	EXPECT_EQ(Log, (std::vector<std::string>{"lower:Jump+"}));
	EXPECT_TRUE(Input->IsPressed(FKey(TEXT("SpaceBar"))));
}

TEST_F(PlayerInputDispatch, UnknownKeysAndOtherEventsAreRefused)
{
	EXPECT_FALSE(Input->InputKey(FKey(TEXT("NoSuchKey")), IE_Pressed));
	// The key is known here, so the refusal comes from the event type alone.
	EXPECT_FALSE(Input->InputKey(FKey(TEXT("SpaceBar")), IE_Repeat));
	EXPECT_TRUE(Input->InputKey(FKey(TEXT("spacebar")), IE_Pressed)) << "key names ignore letter case";
}
} // namespace
