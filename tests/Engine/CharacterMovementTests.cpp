/*
 * Drives a character's jump through whole world ticks at 60 frames per second and checks when it
 * leaves the ground, lands and may jump again. The tests set bPressedJump as input code would,
 * tick the world, and read the result from the movement component and the actor's location.
 */
#include "EngineTestHelpers.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
constexpr float Delta = 1.0f / 60.0f;

class CharacterJump : public FWorldFixture
{
protected:
	void SetUp() override
	{
		FWorldFixture::SetUp();
		Character = World->SpawnActor<ACharacter>();
		// A fatal failure in SetUp makes the framework skip the test body, so the tests can use
		// both pointers unchecked.
		ASSERT_TRUE(Character);
		Character->SetActorLocation(FVector(0.0f, 0.0f, GroundZ));
		Movement = Character->GetCharacterMovement();
		ASSERT_TRUE(Movement);
		World->BeginPlay();
	}

	// Ticks until the character is on the ground again; the number of frames, or -1.
	int32 FramesUntilLanded()
	{
		// The limit of 600 frames is ten simulated seconds, so a character that stays in the air
		// fails the test and does not hang it.
		for (int32 Frame = 1; Frame <= 600; ++Frame)
		{
			World->Tick(Delta);
			if (Movement->IsMovingOnGround())
			{
				return Frame;
			}
		}
		return -1;
	}

	static constexpr float GroundZ = 100.0f;
	ACharacter* Character = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};

TEST_F(CharacterJump, AHeldPressJumpsOnceRisesAndLandsWhereItLeft)
{
	Character->bPressedJump = true;
	World->Tick(Delta);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_GT(Character->GetActorLocation().Z, GroundZ);
	EXPECT_GT(Movement->Velocity.Z, 0.0f);

	// The take-off tick above is not in this count. The tolerance of 0.05 s below is three frames,
	// which covers that tick and the rounding to whole frames.
	const int32 Frames = FramesUntilLanded();
	ASSERT_GT(Frames, 0) << "the character never landed";
	// A jump of 420 under 980 lasts about 0.86 s.
	EXPECT_NEAR(Frames * Delta, 2.0f * Movement->JumpZVelocity / 980.0f, 0.05f);
	EXPECT_FLOAT_EQ(Character->GetActorLocation().Z, GroundZ);
	EXPECT_FLOAT_EQ(Movement->Velocity.Z, 0.0f);
	EXPECT_TRUE(Character->bPressedJump) << "the movement never clears the flag";

	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		World->Tick(Delta);
		ASSERT_TRUE(Movement->IsMovingOnGround()) << "a held press jumped again at frame " << Frame;
	}
}

TEST_F(CharacterJump, AReleaseArmsTheNextJumpAndResetsTheHoldTime)
{
	Character->bPressedJump = true;
	World->Tick(Delta);
	World->Tick(Delta);
	EXPECT_FLOAT_EQ(Character->JumpKeyHoldTime, 2.0f * Delta);
	ASSERT_GT(FramesUntilLanded(), 0);

	Character->bPressedJump = false;
	// The movement sees the release only in a tick, so one has to pass with the flag down before
	// the next press.
	World->Tick(Delta);
	EXPECT_FLOAT_EQ(Character->JumpKeyHoldTime, 0.0f);
	EXPECT_TRUE(Movement->IsMovingOnGround());

	Character->bPressedJump = true;
	World->Tick(Delta);
	EXPECT_TRUE(Movement->IsFalling());
}

TEST_F(CharacterJump, AReleaseInTheAirDoesNotStopTheJump)
{
	Character->bPressedJump = true;
	World->Tick(Delta);
	Character->bPressedJump = false;
	World->Tick(Delta);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_GT(FramesUntilLanded(), 10);
}
} // namespace
