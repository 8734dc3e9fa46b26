/*
 * Checks how objects come into being: through NewObject, as class default objects, and by
 * constructors called with no usable initializer. NewObject makes an initializer current while the
 * constructor runs, and a default constructor picks it up from there. Several tests therefore
 * check that none remains current afterwards. The death tests cover construction with none in
 * progress.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
// Gives each test a fresh package; destroying it also removes the objects made inside, so fixed
// names such as Taken can be used again.
class ConstructionTest : public testing::Test
{
protected:
	void SetUp() override { Package = CreatePackage(nullptr, TEXT("/Game/ConstructionTest")); }
	void TearDown() override { EXPECT_TRUE(DestroyObject(Package)); }

	UPackage* Package = nullptr;
};

TEST_F(ConstructionTest, NewObjectNamesItsObjectsUniquely)
{
	UTestObject* First = NewObject<UTestObject>(Package);
	UTestObject* Second = NewObject<UTestObject>(Package);
	ASSERT_TRUE(First && Second);
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestObject_")));
	EXPECT_EQ(First->GetOuter(), Package);
	EXPECT_EQ(First->GetClass(), UTestObject::StaticClass());
	EXPECT_EQ(First->ConstructedAs, UTestObject::StaticClass());
	EXPECT_EQ(First->Speed, 1.0f);
}

TEST_F(ConstructionTest, NewObjectRefusesWhatItCannotMake)
{
	ASSERT_NE(NewObject<UTestObject>(Package, FName(TEXT("Taken"))), nullptr);
	// A name already used in the same outer makes the call fail; the existing object is not
	// replaced.
	EXPECT_EQ(NewObject<UTestObject>(Package, FName(TEXT("Taken"))), nullptr);
	EXPECT_EQ(NewObject<UObject>(Package, UObject::StaticClass()), nullptr) << "abstract class";
	EXPECT_EQ(NewObject<UTestObject>(nullptr, FName(TEXT("NoOuter"))), nullptr) << "only packages stand alone";
	EXPECT_EQ(NewObject<UTestDerived>(Package, UTestObject::StaticClass()), nullptr) << "class is not a T";
	// Made before the failure is armed, so that adding the name cannot use up the one failing
	// allocation meant for the object.
	const FName NoMemory(TEXT("NoMemory"));
	FMemory::FailNextAllocation();
	EXPECT_EQ(NewObject<UTestObject>(Package, NoMemory), nullptr);
	// The failed attempt must leave nothing to be found under the name.
	EXPECT_EQ(FindObject<UTestObject>(Package, TEXT("NoMemory")), nullptr);
}

TEST_F(ConstructionTest, ADefaultConstructorTakesTheConstructionInProgress)
{
	UTestDerived* Object = NewObject<UTestDerived>(Package, FName(TEXT("ByDefault")), RF_Transactional);
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetFName(), FName(TEXT("ByDefault")));
	EXPECT_EQ(Object->GetClass(), UTestDerived::StaticClass());
	EXPECT_TRUE(Object->HasAnyFlags(RF_Transactional));
	EXPECT_EQ(Object->ConstructedAs, UTestDerived::StaticClass());
	EXPECT_EQ(Object->Count, 7);
	// The initializer is withdrawn once the constructor has finished.
	EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
}

TEST(Construction, DefaultObjectsLiveInTheClassPackage)
{
	UObject* Default = UTestDerived::StaticClass()->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Default->GetPathName(), TEXT("/Script/CoreUObjectTests.Default__TestDerived"));
	EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject | RF_Public));
	// A second request returns the same default object.
	EXPECT_EQ(UTestDerived::StaticClass()->GetDefaultObject(), Default);
	EXPECT_NE(UObject::StaticClass()->GetDefaultObject(false), nullptr) << "abstract classes have one too";
}

TEST(Construction, AnInitializerWithoutAnObjectConstructsNothing)
{
	// With no object to build in, both class constructors must return without constructing and
	// leave no current initializer.
	const FObjectInitializer Empty;
	UTestObject::StaticClass()->ClassConstructor(Empty);
	UTestDerived::StaticClass()->ClassConstructor(Empty);
	EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
}

TEST(ConstructionDeathTest, GettingTheInitializerOutsideAConstructionIsFatal)
{
	// The expected text is a regular expression, so the parentheses and the final dot are escaped.
	EXPECT_DEATH(FObjectInitializer::Get(),
	             "FObjectInitializer::Get\\(\\) can only be used inside of UObject-derived class constructor\\.");
}

TEST(ConstructionDeathTest, ConstructingAnObjectOutsideTheEngineIsFatal)
{
	// Plain new starts no engine construction, so the default constructor finds no initializer and
	// the process ends before delete is reached.
	EXPECT_DEATH(delete new UTestDerived(), "can only be used inside of UObject-derived class constructor");
}
} // namespace
