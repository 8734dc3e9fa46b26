#include "Engine/BlueprintClass.h"
#include "Engine/World.h"
#include "Falling_Shape.h"
#include "GameTestEnvironment.h"
#include "ReflectedCall.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>

namespace
{
std::string PathOf(const UObject* Object)
{
	return Object ? Object->GetPathName().ToUtf8() : "None";
}

// Content in memory besides the engine's and the module's classes: a Blueprint subclass of the
// shape, an actor placed in it, redirectors of every kind, a class superseded by a newer version and one
// still being loaded. The callers are the class default object, a spawned shape and a spawned
// Blueprint shape.
class FFindClassTest : public testing::Test
{
protected:
	void SetUp() override
	{
		StartObjectSystemOnce();
		UClass* const Shape = AFalling_Shape::StaticClass();
		BlueprintShape = FBlueprintClass::Create(Shape, TEXT("/Game/Lookup"), TEXT("BP_Shape_C"), {});
		ASSERT_NE(BlueprintShape, nullptr);
		Content = FindPackage(nullptr, TEXT("/Game/Lookup"));
		Elsewhere = CreatePackage(nullptr, TEXT("/Game/Elsewhere"));

		UObject* const Rock = NewObject<AActor>(Content, FName(TEXT("Rock")));
		ASSERT_NE(Rock, nullptr);
		// The redirector is made first, so that the class is not found merely for being older.
		Redirect(Elsewhere, TEXT("Shared_C"), AActor::StaticClass());
		ASSERT_NE(FBlueprintClass::Create(Shape, TEXT("/Game/Lookup"), TEXT("Shared_C"), {}), nullptr);
		UObjectRedirector* const OldShape = Redirect(Content, TEXT("OldShape"), Shape);
		Redirect(Content, TEXT("Dangling"), nullptr);
		Redirect(Content, TEXT("ToRock"), Rock);
		Redirect(Content, TEXT("ToOldShape"), OldShape);
		Redirect(Content, TEXT("StaleRedirector"), Shape)->SetFlags(RF_NewerVersionExists);

		FBlueprintClass::Create(Shape, TEXT("/Game/Lookup"), TEXT("Stale_C"), {})->SetFlags(RF_NewerVersionExists);
		// Superseded in one package, remade in another: the older object comes first by name.
		FBlueprintClass::Create(Shape, TEXT("/Game/Lookup"), TEXT("Remade_C"), {})->SetFlags(RF_NewerVersionExists);
		ASSERT_NE(FBlueprintClass::Create(Shape, TEXT("/Game/Elsewhere"), TEXT("Remade_C"), {}), nullptr);
		Loading = FBlueprintClass::Create(Shape, TEXT("/Game/Lookup"), TEXT("Loading_C"), {});
		Loading->SetInternalFlags(EInternalObjectFlags::AsyncLoading);

		World = NewObject<UWorld>(GetTransientPackage());
		Callers = {Shape->GetDefaultObject<AFalling_Shape>(), World->SpawnActor<AFalling_Shape>(),
		           World->SpawnActor<AFalling_Shape>(BlueprintShape)};
		for (const AFalling_Shape* Caller : Callers)
		{
			ASSERT_NE(Caller, nullptr);
		}
	}

	void TearDown() override
	{
		// The world first: its Blueprint shape is an instance of a class in the content.
		EXPECT_TRUE(DestroyObject(World));
		EXPECT_TRUE(DestroyObject(Content));
		EXPECT_TRUE(DestroyObject(Elsewhere));
	}

	static UObjectRedirector* Redirect(UPackage* Package, const TCHAR* Name, UObject* Destination)
	{
		UObjectRedirector* Redirector = NewObject<UObjectRedirector>(Package, FName(Name));
		EXPECT_NE(Redirector, nullptr);
		Redirector->DestinationObject = Destination;
		return Redirector;
	}

	// FindClass called by name, as a Blueprint graph calls it, on a result slot that held another
	// class before; the caller's text must come back as it went in.
	static UClass* FindClassByName(AFalling_Shape* Caller, const FString& Text)
	{
		const FReflectedCall Call(Caller, TEXT("FindClass"));
		EXPECT_TRUE(Call.IsValid());
		if (!Call.IsValid())
		{
			return nullptr;
		}
		Call.Str(TEXT("ClassName")) = Text;
		Call.Value<UClass*>(TEXT("ReturnValue")) = UObject::StaticClass();
		Call.Process();
		EXPECT_EQ(Call.Str(TEXT("ClassName")).ToUtf8(), Text.ToUtf8());
		return Call.Value<UClass*>(TEXT("ReturnValue"));
	}

	// The same answer from every caller, called directly and by name.
	void ExpectFound(const char* Text, const std::string& Expected) const
	{
		for (AFalling_Shape* Caller : Callers)
		{
			SCOPED_TRACE(PathOf(Caller));
			const FString ClassName = FString::FromUtf8(Text);
			EXPECT_EQ(PathOf(Caller->FindClass(ClassName)), Expected);
			EXPECT_EQ(ClassName.ToUtf8(), Text);
			EXPECT_EQ(PathOf(FindClassByName(Caller, ClassName)), Expected);
		}
	}

	UPackage* Content = nullptr;
	UPackage* Elsewhere = nullptr;
	UClass* BlueprintShape = nullptr;
	UClass* Loading = nullptr;
	UWorld* World = nullptr;
	std::vector<AFalling_Shape*> Callers;
};

struct FLookupCase
{
	const char* Name;
	const char* Text;
	// The path name of the class found, or "None".
	const char* Found;
};

// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const FLookupCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class FFindClassLookup : public FFindClassTest, public testing::WithParamInterface<FLookupCase>
{
};

TEST_P(FFindClassLookup, GivesTheSameClassFromEveryCaller)
{
	ExpectFound(GetParam().Text, GetParam().Found);
}

const FLookupCase LookupCases[] = {
    {"ReflectedName", "Falling_Shape", "/Script/Korvel.Falling_Shape"},
    {"ReflectedNameInLowerCase", "falling_shape", "/Script/Korvel.Falling_Shape"},
    {"ReflectedNameInUpperCase", "FALLING_SHAPE", "/Script/Korvel.Falling_Shape"},
    {"InItsOwnPackage", "/Script/Korvel.Falling_Shape", "/Script/Korvel.Falling_Shape"},
    {"InItsOwnPackageInOtherCase", "/script/korvel.FALLING_SHAPE", "/Script/Korvel.Falling_Shape"},
    {"BehindAnotherPackage", "/Script/Engine.Falling_Shape", "None"},
    {"BehindAContentPackage", "/Game/Elsewhere.Falling_Shape", "None"},
    {"BehindAPackageWhereARedirectorOfThatNameLives", "/Game/Elsewhere.Shared_C", "/Script/Engine.Actor"},
    {"PrefixedNativeName", "AFalling_Shape", "None"},
    {"EngineClass", "Actor", "/Script/Engine.Actor"},
    {"ObjectSystemClass", "Class", "/Script/CoreUObject.Class"},
    {"BlueprintClass", "BP_Shape_C", "/Game/Lookup.BP_Shape_C"},
    {"Empty", "", "None"},
    {"OnlyASeparator", ".", "None"},
    {"TrailingSeparator", "Falling_Shape.", "None"},
    {"DefaultObject", "Default__Falling_Shape", "None"},
    {"ContentObject", "Rock", "None"},
    {"Package", "/Game/Lookup", "None"},
    {"ClassAndRedirectorOfOneName", "Shared_C", "/Game/Lookup.Shared_C"},
    {"RedirectorToAClass", "OldShape", "/Script/Korvel.Falling_Shape"},
    {"RedirectorWithoutDestination", "Dangling", "None"},
    {"RedirectorToAnObject", "ToRock", "None"},
    {"RedirectorToARedirector", "ToOldShape", "None"},
    {"SupersededRedirector", "StaleRedirector", "None"},
    {"SupersededClass", "Stale_C", "None"},
    {"SupersededClassGivesWayToItsNewerVersion", "Remade_C", "/Game/Elsewhere.Remade_C"},
    {"ClassStillLoading", "Loading_C", "None"},
    {"NameNothingBears", "NoSuchClass", "None"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FFindClassLookup, testing::ValuesIn(LookupCases),
                         [](const testing::TestParamInfo<FLookupCase>& Info) { return Info.param.Name; });

TEST_F(FFindClassTest, TheBackgroundLoaderSeesAClassStillLoading)
{
	UClass* SeenByLoader = nullptr;
	UClass* SeenByLoaderByName = nullptr;
	std::thread LoadingThread(
	    [&]
	    {
		    SetIsInAsyncLoadingThread(true);
		    SeenByLoader = Callers[0]->FindClass(TEXT("Loading_C"));
		    SeenByLoaderByName = FindClassByName(Callers[0], TEXT("Loading_C"));
	    });
	LoadingThread.join();
	EXPECT_EQ(SeenByLoader, Loading);
	EXPECT_EQ(SeenByLoaderByName, Loading);

	Loading->ClearInternalFlags(EInternalObjectFlags::AsyncLoading);
	ExpectFound("Loading_C", "/Game/Lookup.Loading_C");
}

TEST_F(FFindClassTest, FollowsItsPackageOutOfMemoryAndBackIn)
{
	ExpectFound("Late_C", "None");
	ASSERT_NE(FBlueprintClass::Create(AActor::StaticClass(), TEXT("/Game/Late"), TEXT("Late_C"), {}), nullptr);
	ExpectFound("Late_C", "/Game/Late.Late_C");

	ASSERT_TRUE(DestroyObject(FindPackage(nullptr, TEXT("/Game/Late"))));
	ExpectFound("Late_C", "None");
	ExpectFound("/Game/Late.Late_C", "None");

	ASSERT_NE(FBlueprintClass::Create(AActor::StaticClass(), TEXT("/Game/Late"), TEXT("Late_C"), {}), nullptr);
	ExpectFound("/Game/Late.Late_C", "/Game/Late.Late_C");
	EXPECT_TRUE(DestroyObject(FindPackage(nullptr, TEXT("/Game/Late"))));
}

// A redirector that outlives the class it points to must not lead to the memory the class held.
TEST_F(FFindClassTest, ARedirectorToAClassThatLeftMemoryGivesNone)
{
	UClass* Moved = FBlueprintClass::Create(AActor::StaticClass(), TEXT("/Game/Moved"), TEXT("Moved_C"), {});
	ASSERT_NE(Moved, nullptr);
	Redirect(Content, TEXT("BeforeTheMove"), Moved);
	ExpectFound("BeforeTheMove", "/Game/Moved.Moved_C");

	ASSERT_TRUE(DestroyObject(FindPackage(nullptr, TEXT("/Game/Moved"))));
	ExpectFound("BeforeTheMove", "None");
}

TEST_F(FFindClassTest, ARedirectorMadeLaterIsFollowedAtOnce)
{
	ExpectFound("Moved", "None");
	UObjectRedirector* Moved = Redirect(Content, TEXT("Moved"), BlueprintShape);
	ExpectFound("Moved", "/Game/Lookup.BP_Shape_C");
	Moved->DestinationObject = nullptr;
	ExpectFound("Moved", "None");
}
} // namespace
