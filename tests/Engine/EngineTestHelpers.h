#pragma once

#include "Engine/BlueprintClass.h"
#include "Engine/World.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <string>

// A Blueprint class of Parent with a name no other test uses.
inline UClass* MakeTestBlueprint(UClass* Parent, FBlueprintClassEvents Events = {})
{
	static int32 Counter = 0;
	const std::string Name = "BP_Test" + std::to_string(++Counter) + "_C";
	return FBlueprintClass::Create(Parent, TEXT("/Game/Tests"), *FString(Name.c_str()), std::move(Events));
}

// A fresh world for each test, destroyed with everything in it afterwards.
class FWorldFixture : public testing::Test
{
protected:
	void SetUp() override { World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass()); }
	void TearDown() override { DestroyObject(World); }

	UWorld* World = nullptr;
};
