/*
 * Checks how the world runs its actors: when they begin play, when they tick and with what delta,
 * what may be spawned and what ends the ticks. Recording supplies Blueprint events that write into
 * a log local to the test, and the counts and deltas found there show when the world called an
 * actor.
 */
#include "Components/ActorComponent.h"
#include "EngineTestHelpers.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"

#include <vector>

namespace
{
// What the Blueprint events of one class saw.
struct FEventLog
{
	int32 BeginPlays = 0;
	std::vector<float> Ticks;
};

// The events keep a reference to Log, so it must outlive the ticking of the actors that use them.
// Actors of one class share its events, which is why the tests use a separate log for each class
// they tell apart.
FBlueprintClassEvents Recording(FEventLog& Log)
{
	FBlueprintClassEvents Events;
	Events.BeginPlay = [&Log](AActor*)
	{
		++Log.BeginPlays;
	};
	Events.Tick = [&Log](AActor*, float DeltaSeconds)
	{
		Log.Ticks.push_back(DeltaSeconds);
	};
	return Events;
}

using WorldPlay = FWorldFixture;

TEST_F(WorldPlay, EveryActorBeginsPlayOnceIncludingThoseSpawnedLater)
{
	FEventLog Early;
	FEventLog Late;
	UClass* EarlyClass = MakeTestBlueprint(APawn::StaticClass(), Recording(Early));
	UClass* LateClass = MakeTestBlueprint(APawn::StaticClass(), Recording(Late));

	AActor* First = World->SpawnActor<AActor>(EarlyClass);
	ASSERT_TRUE(First);
	EXPECT_EQ(Early.BeginPlays, 0) << "no play before the world begins it";
	World->BeginPlay();
	// Beginning again must have no effect, and neither may the direct DispatchBeginPlay further
	// down: the count stays at 1.
	World->BeginPlay();
	EXPECT_EQ(Early.BeginPlays, 1);

	World->SpawnActor<AActor>(LateClass);
	EXPECT_EQ(Late.BeginPlays, 1) << "spawned in play: begins at once";
	First->DispatchBeginPlay();
	World->Tick(0.5f);
	EXPECT_EQ(Early.BeginPlays, 1);
	EXPECT_EQ(Late.BeginPlays, 1);
}

TEST_F(WorldPlay, TicksReceiveExactlyTheFrameDelta)
{
	FEventLog Log;
	World->SpawnActor<AActor>(MakeTestBlueprint(APawn::StaticClass(), Recording(Log)));
	World->BeginPlay();
	// The deltas run from a ten-millionth of a second to 3 seconds and are compared exactly, so
	// clamping, smoothing or splitting a frame would fail the test.
	const std::vector<float> Deltas = {1.0f / 60.0f, 0.1f, 1e-7f, 3.0f};
	for (float Delta : Deltas)
	{
		World->Tick(Delta);
	}
	EXPECT_EQ(Log.Ticks, Deltas);
}

TEST_F(WorldPlay, OnlyActorsThatMayTickAndStartEnabledAreTicked)
{
	FEventLog Plain;
	FEventLog Disabled;
	World->SpawnActor<AActor>(MakeTestBlueprint(AActor::StaticClass(), Recording(Plain)));
	AActor* Waiting = World->SpawnActor<AActor>(MakeTestBlueprint(APawn::StaticClass(), Recording(Disabled)));
	// Changed after the spawn but before BeginPlay, and it must still count.
	Waiting->PrimaryActorTick.bStartWithTickEnabled = false;
	World->BeginPlay();
	World->Tick(0.1f);
	// Shows that the class's events are connected, so the empty tick list below is not just a sign
	// of missing events.
	EXPECT_EQ(Plain.BeginPlays, 1);
	EXPECT_TRUE(Plain.Ticks.empty()) << "a plain actor cannot tick";
	EXPECT_TRUE(Disabled.Ticks.empty());
}

TEST_F(WorldPlay, ActorsTickBeforeTheCharacterMovement)
{
	// The character's own tick asks for the jump; the movement in the same frame performs it.
	FBlueprintClassEvents Events;
	bool bWasOnGroundInTick = false;
	Events.Tick = [&bWasOnGroundInTick](AActor* Self, float)
	{
		ACharacter* Character = static_cast<ACharacter*>(Self);
		bWasOnGroundInTick = Character->GetCharacterMovement()->IsMovingOnGround();
		Character->bPressedJump = true;
	};
	ACharacter* Character = World->SpawnActor<ACharacter>(MakeTestBlueprint(ACharacter::StaticClass(), Events));
	ASSERT_TRUE(Character);
	World->BeginPlay();
	World->Tick(1.0f / 60.0f);
	EXPECT_TRUE(bWasOnGroundInTick);
	// If the movement ran before the actor's tick, the jump would wait for the next frame and the
	// character would still be on the ground here.
	EXPECT_TRUE(Character->GetCharacterMovement()->IsFalling());
}

TEST_F(WorldPlay, AnActorSpawnedDuringAFrameTicksFromTheNextOne)
{
	FEventLog Child;
	UClass* ChildClass = MakeTestBlueprint(APawn::StaticClass(), Recording(Child));
	FBlueprintClassEvents SpawnerEvents;
	SpawnerEvents.Tick = [ChildClass](AActor* Self, float)
	{
		Self->GetWorld()->SpawnActor<AActor>(ChildClass);
	};
	World->SpawnActor<AActor>(MakeTestBlueprint(APawn::StaticClass(), SpawnerEvents));
	World->BeginPlay();
	World->Tick(0.25f);
	EXPECT_EQ(Child.BeginPlays, 1);
	EXPECT_TRUE(Child.Ticks.empty());
	// The spawner makes a second child in this frame, which does not tick yet. Only the first
	// child adds an entry, so the list holds 0.5 once and never 0.25.
	World->Tick(0.5f);
	EXPECT_EQ(Child.Ticks, std::vector<float>{0.5f});
}

TEST_F(WorldPlay, SpawningRefusesClassesThatAreNoConcreteActor)
{
	EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(UActorComponent::StaticClass()), nullptr);
	// AActor is an actor class but not a pawn, so the typed spawn must give null and not a pointer
	// of the wrong type.
	EXPECT_EQ(World->SpawnActor<APawn>(AActor::StaticClass()), nullptr);
	// A refused spawn must not leave an actor behind in the world's list.
	EXPECT_TRUE(World->GetActors().empty());
}

TEST_F(WorldPlay, EndPlayStopsTheTicks)
{
	FEventLog Log;
	World->SpawnActor<AActor>(MakeTestBlueprint(APawn::StaticClass(), Recording(Log)));
	World->BeginPlay();
	World->Tick(0.1f);
	World->EndPlay();
	// Ticking a world whose play has ended is allowed and reaches no actor, so the one entry from
	// before stays alone.
	World->Tick(0.1f);
	EXPECT_EQ(Log.Ticks.size(), 1u);
}
} // namespace
