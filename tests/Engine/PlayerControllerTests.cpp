/*
 * Checks how a player controller passes key events to the pawn it possesses. The fixture gives a
 * Blueprint class two Jump events that append to Calls, spawns a controller and a pawn of that
 * class, maps the space bar to Jump and begins play. The tests possess the pawn, feed keys through
 * InputKey and then tick the world, which is when the events run.
 */
#include "Components/InputComponent.h"
#include "EngineTestHelpers.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

#include <vector>

namespace
{
class PlayerControllerInput : public FWorldFixture
{
protected:
	void SetUp() override
	{
		FWorldFixture::SetUp();
		FBlueprintClassEvents Events;
		Events.InputActions.push_back({FName("Jump"), IE_Pressed,
		                               [this](AActor* Self)
		                               {
			                               Calls.push_back(Self);
		                               }});
		Events.InputActions.push_back({FName("Jump"), IE_Released,
		                               [this](AActor* Self)
		                               {
			                               // A press logs the pawn and a release logs null, so one
			                               // vector shows which event ran and in what order.
			                               Calls.push_back(nullptr);
		                               }});
		PawnClass = MakeTestBlueprint(APawn::StaticClass(), std::move(Events));
		Controller = World->SpawnActor<APlayerController>();
		Pawn = World->SpawnActor<APawn>(PawnClass);
		ASSERT_TRUE(Controller && Pawn);
		FInputActionKeyMapping Jump;
		Jump.ActionName = FName("Jump");
		Jump.Key = FKey(TEXT("SpaceBar"));
		Controller->GetPlayerInput()->AddActionMapping(Jump);
		World->BeginPlay();
	}

	UClass* PawnClass = nullptr;
	APlayerController* Controller = nullptr;
	APawn* Pawn = nullptr;
	std::vector<AActor*> Calls;
};

TEST_F(PlayerControllerInput, PossessionSetsUpThePawnsInputOnceAndPushesIt)
{
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	Controller->Possess(Pawn);
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_EQ(Controller->GetPawn(), Pawn);
	UInputComponent* Component = Pawn->InputComponent;
	ASSERT_TRUE(Component);
	EXPECT_EQ(Component->GetOuter(), Pawn);
	// One binding comes from the pressed event and one from the released event. The count must
	// still be 2 after the second Possess, because 4 would mean the events had been bound again.
	ASSERT_EQ(Component->GetNumActionBindings(), 2) << "the Blueprint class's input events";
	EXPECT_TRUE(Component->GetActionBinding(0).bPaired);
	EXPECT_EQ(Controller->GetInputStack(), std::vector<UInputComponent*>{Component});

	Controller->UnPossess();
	EXPECT_TRUE(Controller->GetInputStack().empty());
	EXPECT_EQ(Pawn->GetController(), nullptr);
	Controller->Possess(Pawn);
	EXPECT_EQ(Pawn->InputComponent, Component) << "made only the first time";
	EXPECT_EQ(Component->GetNumActionBindings(), 2);
}

TEST_F(PlayerControllerInput, KeyEventsReachThePossessedPawnOnTheNextFrame)
{
	Controller->Possess(Pawn);
	EXPECT_TRUE(Controller->InputKey(FKey(TEXT("SpaceBar")), IE_Pressed));
	// InputKey accepts the event but calls nothing; the bindings run inside the following Tick.
	EXPECT_TRUE(Calls.empty());
	World->Tick(0.1f);
	EXPECT_EQ(Calls, std::vector<AActor*>{Pawn});
	Controller->InputKey(FKey(TEXT("SpaceBar")), IE_Released);
	World->Tick(0.1f);
	EXPECT_EQ(Calls, (std::vector<AActor*>{Pawn, nullptr}));
	EXPECT_FALSE(Controller->InputKey(FKey(TEXT("NotAKey")), IE_Pressed));
}

TEST_F(PlayerControllerInput, APawnTakenByAnotherControllerLeavesTheFirstsStack)
{
	Controller->Possess(Pawn);
	APlayerController* Other = World->SpawnActor<APlayerController>();
	Other->Possess(Pawn);
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	// A component left on this stack would let the first controller's keys still drive a pawn it
	// no longer has.
	EXPECT_TRUE(Controller->GetInputStack().empty());
	EXPECT_EQ(Other->GetInputStack(), std::vector<UInputComponent*>{Pawn->InputComponent});
}
} // namespace
