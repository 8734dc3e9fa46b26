/*
 * Checks the tick settings that actor constructors leave on both the class default object and a
 * spawned instance, and that a plain new of an actor ends the program. One parameterized test
 * takes its class and expected flag from a table, and the fixture gives each row a new world.
 */
#include "EngineTestHelpers.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"

namespace
{
struct FTickDefaults
{
	const char* Label;
	// A getter and not a UClass*, because the rows are built while tests are registered, before
	// any environment's SetUp has started the object system. The test body calls it.
	UClass* (*Class)();
	bool bCanEverTick;
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FTickDefaults& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

class ActorTickDefaults : public FWorldFixture, public testing::WithParamInterface<FTickDefaults>
{
};

TEST_P(ActorTickDefaults, HoldForTheDefaultObjectAndNewInstances)
{
	UClass* Class = GetParam().Class();
	AActor* Default = Class->GetDefaultObject<AActor>();
	AActor* Spawned = World->SpawnActor<AActor>(Class);
	ASSERT_TRUE(Spawned);
	for (AActor* Actor : {Default, Spawned})
	{
		EXPECT_EQ(Actor->PrimaryActorTick.bCanEverTick, GetParam().bCanEverTick) << Actor->GetName().ToUtf8();
		EXPECT_TRUE(Actor->PrimaryActorTick.bStartWithTickEnabled) << Actor->GetName().ToUtf8();
	}
}

INSTANTIATE_TEST_SUITE_P(Classes, ActorTickDefaults,
                         testing::Values(FTickDefaults{"Actor", &AActor::StaticClass, false},
                                         FTickDefaults{"Pawn", &APawn::StaticClass, true},
                                         FTickDefaults{"Character", &ACharacter::StaticClass, true},
                                         FTickDefaults{"GameModeBase", &AGameModeBase::StaticClass, false}),
                         [](const testing::TestParamInfo<FTickDefaults>& Info)
                         { return std::string(Info.param.Label); });

TEST(ActorConstruction, OutsideAnObjectConstructionEndsTheProgram)
{
	// The statement runs in a child process, so its death leaves this program running. The pattern
	// is matched against the child's stderr, with the parentheses escaped to be taken literally.
	EXPECT_DEATH(
	    {
		    AActor* Actor = new AActor();
		    (void)Actor;
	    },
	    "FObjectInitializer::Get\\(\\)");
}
} // namespace
