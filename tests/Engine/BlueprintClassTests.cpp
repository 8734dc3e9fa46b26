/*
 * Checks classes made at run time by FBlueprintClass::Create: their flags, names and inherited
 * constructor, and how their event handlers run once a world begins play and ticks. The event
 * tests follow one path: fill an FBlueprintClassEvents, create the class, spawn an actor of it,
 * call the world's BeginPlay, then Tick, and compare what the handlers recorded.
 */
#include "EngineTestHelpers.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include <vector>

namespace
{
using BlueprintClass = FWorldFixture;

TEST_F(BlueprintClass, IsACompiledFromBlueprintSubclassOfItsNativeParent)
{
	UClass* Class =
	    FBlueprintClass::Create(APawn::StaticClass(), TEXT("/Game/Pawns/BP_Builder"), TEXT("BP_Builder_C"), {});
	ASSERT_TRUE(Class);
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native));
	EXPECT_EQ(Class->GetSuperClass(), APawn::StaticClass());
	// The subclass has no constructor of its own. Sharing the parent's is what gives its default
	// object the pawn's tick setting checked below.
	EXPECT_EQ(Class->ClassConstructor, APawn::StaticClass()->ClassConstructor);
	EXPECT_EQ(Class->GetConfigName(), FName("Game"));
	EXPECT_EQ(Class->GetPathName().ToUtf8(), "/Game/Pawns/BP_Builder.BP_Builder_C");
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Game/Pawns/BP_Builder.BP_Builder_C")), Class);

	APawn* Default = Class->GetDefaultObject<APawn>();
	ASSERT_TRUE(Default);
	EXPECT_EQ(Default->GetClass(), Class);
	EXPECT_TRUE(Default->PrimaryActorTick.bCanEverTick) << "built by the parent's constructor";

	APawn* Spawned = World->SpawnActor<APawn>(Class);
	ASSERT_TRUE(Spawned);
	EXPECT_TRUE(Spawned->IsA(APawn::StaticClass()));

	// A second Create with the same package and name returns null and not the existing class, so
	// each test needs a name of its own. MakeTestBlueprint numbers its classes for that reason.
	EXPECT_EQ(FBlueprintClass::Create(APawn::StaticClass(), TEXT("/Game/Pawns/BP_Builder"), TEXT("BP_Builder_C"), {}),
	          nullptr)
	    << "the name is taken";
}

struct FParentCase
{
	const char* Label;
	UClass* (*Parent)();
};

// Names the case in test listings, which would otherwise show its bytes.
[[maybe_unused]] void PrintTo(const FParentCase& Case, std::ostream* Out)
{
	*Out << Case.Label;
}

class BlueprintSubclassEvents : public FWorldFixture, public testing::WithParamInterface<FParentCase>
{
};

TEST_P(BlueprintSubclassEvents, BeginPlayOnceAndEveryTickWithTheWorldsDelta)
{
	// The handlers capture these locals by reference, so they may run only while this test body
	// does.
	std::vector<AActor*> BeganPlay;
	std::vector<float> Ticks;
	AActor* Ticked = nullptr;
	FBlueprintClassEvents Events;
	Events.BeginPlay = [&BeganPlay](AActor* Self)
	{
		BeganPlay.push_back(Self);
	};
	Events.Tick = [&](AActor* Self, float DeltaSeconds)
	{
		Ticked = Self;
		Ticks.push_back(DeltaSeconds);
	};
	UClass* Class = MakeTestBlueprint(GetParam().Parent(), std::move(Events));
	ASSERT_TRUE(Class);

	AActor* Actor = World->SpawnActor<AActor>(Class);
	ASSERT_TRUE(Actor);
	// A plain AActor has ticking off by default, while pawns and characters have it on. Setting it
	// on the instance lets one test body serve all three parents.
	Actor->PrimaryActorTick.bCanEverTick = true;
	World->BeginPlay();
	World->Tick(0.016f);
	World->Tick(0.033f);

	EXPECT_EQ(BeganPlay, std::vector<AActor*>{Actor});
	// Exact comparison is meant: the world has to hand its delta on unchanged, once per tick and
	// in order.
	EXPECT_EQ(Ticks, (std::vector<float>{0.016f, 0.033f}));
	EXPECT_EQ(Ticked, Actor);
}

INSTANTIATE_TEST_SUITE_P(Parents, BlueprintSubclassEvents,
                         testing::Values(FParentCase{"Actor", &AActor::StaticClass},
                                         FParentCase{"Pawn", &APawn::StaticClass},
                                         FParentCase{"Character", &ACharacter::StaticClass}),
                         [](const testing::TestParamInfo<FParentCase>& Info) { return std::string(Info.param.Label); });

TEST_F(BlueprintClass, ASubclassOfABlueprintRunsItsOwnHandlersAndKeepsTheParentsOthers)
{
	int32 ParentBeginPlays = 0;
	int32 ParentTicks = 0;
	int32 ChildTicks = 0;
	FBlueprintClassEvents ParentEvents;
	ParentEvents.BeginPlay = [&ParentBeginPlays](AActor*)
	{
		++ParentBeginPlays;
	};
	ParentEvents.Tick = [&ParentTicks](AActor*, float)
	{
		++ParentTicks;
	};
	UClass* Parent = MakeTestBlueprint(APawn::StaticClass(), ParentEvents);
	FBlueprintClassEvents ChildEvents;
	ChildEvents.Tick = [&ChildTicks](AActor*, float)
	{
		++ChildTicks;
	};
	// The child sets only Tick. Its handler replaces the parent's, so one world tick gives
	// ChildTicks 1 and ParentTicks 0, while the BeginPlay it left unset still runs the parent's
	// handler once.
	UClass* Child = MakeTestBlueprint(Parent, ChildEvents);
	ASSERT_TRUE(Child);

	World->SpawnActor<AActor>(Child);
	World->BeginPlay();
	World->Tick(0.1f);
	EXPECT_EQ(ParentBeginPlays, 1);
	EXPECT_EQ(ParentTicks, 0);
	EXPECT_EQ(ChildTicks, 1);
}

TEST_F(BlueprintClass, HandlersForEventsTheParentLacksAreRefused)
{
	FBlueprintClassEvents Events;
	Events.Tick = [](AActor*, float) {
	};
	EXPECT_EQ(MakeTestBlueprint(UBlueprintFunctionLibrary::StaticClass(), Events), nullptr);
	EXPECT_EQ(MakeTestBlueprint(nullptr), nullptr);
	// The same parent without handlers is accepted, which shows that the Tick handler caused the
	// refusal above and not the parent class.
	EXPECT_TRUE(MakeTestBlueprint(UBlueprintFunctionLibrary::StaticClass()));
}
} // namespace
