/*
 * Checks how an input component stores action bindings: the defaults a new binding gets, when
 * bindings count as paired, and that a returned reference stays usable. Each test binds methods of
 * a small counting object and then reads the bindings back by index, in the order they were added.
 */
#include "Components/InputComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
struct FJumper
{
	int32 Presses = 0;
	int32 Releases = 0;
	void Press() { ++Presses; }
	void Release() { ++Releases; }
};

class InputComponentBindings : public testing::Test
{
protected:
	void SetUp() override { Component = NewObject<UInputComponent>(GetTransientPackage()); }
	// The bindings point at Jumper, a member of the fixture. TearDown runs before members are
	// destroyed, so the component goes first.
	void TearDown() override { DestroyObject(Component); }

	UInputComponent* Component = nullptr;
	FJumper Jumper;
};

TEST_F(InputComponentBindings, BindActionStoresACopyWithTheEngineDefaultsAndReturnsIt)
{
	FInputActionBinding& Returned = Component->BindAction("Jump", IE_Pressed, &Jumper, &FJumper::Press);

	ASSERT_EQ(Component->GetNumActionBindings(), 1);
	const FInputActionBinding& Stored = Component->GetActionBinding(0);
	// Compares addresses: the caller must get the stored binding itself, so that changes made
	// through the reference take effect.
	EXPECT_EQ(&Returned, &Stored);
	EXPECT_EQ(Stored.ActionName, FName("Jump"));
	EXPECT_EQ(Stored.KeyEvent, IE_Pressed);
	EXPECT_TRUE(Stored.bConsumeInput);
	EXPECT_FALSE(Stored.bExecuteWhenPaused);
	EXPECT_FALSE(Stored.bPaired);
	Stored.ActionDelegate.Execute();
	EXPECT_EQ(Jumper.Presses, 1);
}

// Pairing needs a pressed and a released binding of the same action. The release at index 2 also
// marks the earlier press at index 0, and the later press at index 3 joins at once. Crouch has a
// press and a repeat, which make no pair.
TEST_F(InputComponentBindings, PressedAndReleasedOfOneActionArePaired)
{
	Component->BindAction("Jump", IE_Pressed, &Jumper, &FJumper::Press);
	Component->BindAction("Crouch", IE_Pressed, &Jumper, &FJumper::Press);
	Component->BindAction("Jump", IE_Released, &Jumper, &FJumper::Release);
	Component->BindAction("Jump", IE_Pressed, &Jumper, &FJumper::Press);
	Component->BindAction("Crouch", IE_Repeat, &Jumper, &FJumper::Press);

	ASSERT_EQ(Component->GetNumActionBindings(), 5);
	EXPECT_TRUE(Component->GetActionBinding(0).bPaired);
	EXPECT_FALSE(Component->GetActionBinding(1).bPaired) << "a pressed binding alone is no pair";
	EXPECT_TRUE(Component->GetActionBinding(2).bPaired);
	EXPECT_TRUE(Component->GetActionBinding(3).bPaired) << "a second handler joins the pair";
	EXPECT_FALSE(Component->GetActionBinding(4).bPaired) << "only pressed and released pair";
}

TEST_F(InputComponentBindings, AReturnedBindingStaysValidAsMoreAreAdded)
{
	FInputActionBinding& First = Component->BindAction("Jump", IE_Pressed, &Jumper, &FJumper::Press);
	// A hundred additions would make a contiguous array move its elements and leave First
	// dangling, so the storage has to keep elements in place as it grows.
	for (int32 Index = 0; Index < 100; ++Index)
	{
		Component->BindAction("Other", IE_Released, &Jumper, &FJumper::Release);
	}
	First.bConsumeInput = false;
	EXPECT_FALSE(Component->GetActionBinding(0).bConsumeInput);
}
} // namespace
