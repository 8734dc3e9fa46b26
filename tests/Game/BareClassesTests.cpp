/*
 * Runs the same two tests on four game classes: one reads the tick settings of a spawned instance
 * and of the class default object, the other counts the events a Blueprint subclass receives from
 * a running world. Each class arrives as a record with its getter and the getter of its expected
 * engine parent, and the fixture gives each test its own world. The last test pins the engine
 * side, where a plain actor cannot tick and a pawn can. For the two classes directly below AActor,
 * the tick checks therefore show that the class itself turned ticking on.
 */
#include "Builder.h"
#include "Engine/BlueprintClass.h"
#include "Engine/World.h"
#include "Falling_Shape.h"
#include "GameTestEnvironment.h"
#include "MyPawn.h"
#include "Shape_Block.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace
{
struct FBareClass
{
	const char* Name;
	// Stored as function pointers so that building the case table asks for no class. They are
	// called in the test bodies, after SetUp has started the object system.
	UClass* (*StaticClass)();
	UClass* (*EngineBase)();
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FBareClass& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class FBareClassTest : public testing::TestWithParam<FBareClass>
{
protected:
	void SetUp() override
	{
		StartObjectSystemOnce();
		World = NewObject<UWorld>(GetTransientPackage());
	}
	// GoogleTest calls this even after a failed ASSERT in the test body, so the world is released
	// either way.
	void TearDown() override { DestroyObject(World); }

	UWorld* World = nullptr;
};

void ExpectTickRuns(const AActor* Actor)
{
	// A failed ASSERT returns from this helper only; the calling test carries on with its next
	// check.
	ASSERT_NE(Actor, nullptr);
	EXPECT_TRUE(Actor->PrimaryActorTick.bCanEverTick);
	EXPECT_TRUE(Actor->PrimaryActorTick.bStartWithTickEnabled);
}
} // namespace

TEST_P(FBareClassTest, InstancesAndDefaultObjectCanTick)
{
	UClass* Class = GetParam().StaticClass();
	EXPECT_EQ(Class->GetSuperClass(), GetParam().EngineBase());
	ExpectTickRuns(World->SpawnActor<AActor>(Class));
	ExpectTickRuns(Class->GetDefaultObject<AActor>());
}

TEST_P(FBareClassTest, BlueprintSubclassGetsBeginPlayOnceAndEveryTickWithTheWorldsDelta)
{
	int32 BeginPlays = 0;
	std::vector<float> Deltas;
	FBlueprintClassEvents Events;
	Events.BeginPlay = [&BeginPlays](AActor*)
	{
		++BeginPlays;
	};
	Events.Tick = [&Deltas](AActor*, float DeltaSeconds)
	{
		Deltas.push_back(DeltaSeconds);
	};
	// The case name becomes part of the class name, so "Builder" gives "BP_Builder_C".
	const std::string Name = std::string("BP_") + GetParam().Name + "_C";
	UClass* Blueprint = FBlueprintClass::Create(GetParam().StaticClass(), TEXT("/Game/BareClasses"),
	                                            *FString(Name.c_str()), std::move(Events));
	ASSERT_NE(Blueprint, nullptr);

	ASSERT_NE(World->SpawnActor<AActor>(Blueprint), nullptr);
	World->BeginPlay();
	const std::vector<float> Passed{0.016f, 0.1f, 1.0f / 3.0f};
	for (const float DeltaSeconds : Passed)
	{
		World->Tick(DeltaSeconds);
	}
	EXPECT_EQ(BeginPlays, 1);
	// Compares count, order and exact float values, so a skipped, repeated or rounded delta fails.
	EXPECT_EQ(Deltas, Passed);
}

INSTANTIATE_TEST_SUITE_P(Bare, FBareClassTest,
                         testing::Values(FBareClass{"Builder", &ABuilder::StaticClass, &APawn::StaticClass},
                                         FBareClass{"MyPawn", &AMyPawn::StaticClass, &APawn::StaticClass},
                                         FBareClass{"Falling_Shape", &AFalling_Shape::StaticClass,
                                                    &AActor::StaticClass},
                                         FBareClass{"Shape_Block", &AShape_Block::StaticClass, &AActor::StaticClass}),
                         [](const testing::TestParamInfo<FBareClass>& Info) { return Info.param.Name; });

TEST(EngineBases, PlainActorCannotTickButPawnCan)
{
	StartObjectSystemOnce();
	const AActor* Actor = AActor::StaticClass()->GetDefaultObject<AActor>();
	EXPECT_FALSE(Actor->PrimaryActorTick.bCanEverTick);
	EXPECT_TRUE(Actor->PrimaryActorTick.bStartWithTickEnabled);
	ExpectTickRuns(APawn::StaticClass()->GetDefaultObject<APawn>());
}
