/*
 * Follows the test classes through the stages of start-up: notices left by static initialisation,
 * class objects with their static description, then fully constructed classes with package,
 * functions and default objects. The stages run in one direction within a process, so each test
 * asserts that the object system is still uninitialised before it starts. NativeRegistrationLog
 * shows when, and in which order, the native registration callbacks ran.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>

// Each test here starts from the state static initialisation leaves; ctest runs each in its
// own process.
namespace
{
// Package, name and type must all match, since a class and its default object are announced by
// separate notices.
bool HasNotice(const TCHAR* Name, ENotifyRegistrationType Type)
{
	const std::vector<FRegistrationNotice> Notices = GetRegistrationNotices();
	return std::any_of(Notices.begin(), Notices.end(),
	                   [&](const FRegistrationNotice& Notice)
	                   {
		                   return Notice.PackageName.Equals(TEXT("/Script/CoreUObjectTests")) &&
		                          Notice.Name.Equals(Name) && Notice.Type == Type;
	                   });
}

TEST(Startup, RegistersRecordsThenCompletesPackagesConstructsAndMakesDefaultObjects)
{
	ASSERT_FALSE(IsUObjectSystemInitialized()) << "needs a fresh process";

	// Static initialisation told the package loader what is to come, and built nothing.
	EXPECT_TRUE(HasNotice(TEXT("TestObject"), ENotifyRegistrationType::Class));
	EXPECT_TRUE(HasNotice(TEXT("Default__TestObject"), ENotifyRegistrationType::ClassCDO));
	EXPECT_TRUE(HasNotice(TEXT("TestDerived"), ENotifyRegistrationType::Class));
	EXPECT_TRUE(NativeRegistrationLog().empty());

	// Start-up registers the records in list order: each class object is built on the way, its
	// super class first, and its natives are registered.
	InitUObject();
	// The derived record comes first in the list, yet TestObject is logged first: building
	// UTestDerived's class needs its super class. When the list reaches UTestObject, its class
	// already exists and adds no second entry.
	EXPECT_EQ(NativeRegistrationLog(), (std::vector<std::string>{"TestObject", "TestDerived"}));
	UClass* Derived = UTestDerived::StaticClass();
	EXPECT_EQ(Derived->GetSuperClass(), UTestObject::StaticClass());
	EXPECT_EQ(Derived->GetName(), TEXT("TestDerived"));
	EXPECT_EQ(Derived->GetOuter(), nullptr) << "not yet placed in its package";
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")), nullptr);
	EXPECT_FALSE(Derived->HasAnyClassFlags(CLASS_Constructed));
	// Passing false asks for the default object without creating it, so the check does not disturb
	// the state it observes.
	EXPECT_EQ(UTestObject::StaticClass()->GetDefaultObject(false), nullptr);

	ProcessNewlyLoadedUObjects();
	UPackage* Package = FindPackage(nullptr, TEXT("/Script/CoreUObjectTests"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(Derived->GetOuter(), Package);
	EXPECT_EQ(Derived->GetClass(), UClass::StaticClass());
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_NE(FindObject<UObject>(Package, TEXT("Default__TestObject")), nullptr);
	EXPECT_NE(FindObject<UObject>(Package, TEXT("Default__TestDerived")), nullptr);
	EXPECT_NE(UObject::StaticClass()->GetDefaultObject(false), nullptr);
	// The lower-case name shows that the lookup ignores letter case.
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("testderived")), Derived);
	// Nothing is built twice.
	EXPECT_EQ(NativeRegistrationLog().size(), 2u);
}

TEST(Startup, AClassBuiltBeforeStartupHasItsStaticDescriptionOnly)
{
	ASSERT_FALSE(IsUObjectSystemInitialized()) << "needs a fresh process";
	UClass* Class = UTestObject::StaticClass();
	EXPECT_EQ(GTestObjectClassSeenByCallback, Class) << "the callback ran on the class being built";
	EXPECT_EQ(Class->GetName(), TEXT("TestObject"));
	EXPECT_EQ(Class->GetPropertiesSize(), static_cast<int32>(sizeof(UTestObject)));
	EXPECT_EQ(Class->ClassFlags, CLASS_Intrinsic);
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Engine")));
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	// The native pointer is stored by the registration callback, while the UFunction object comes
	// from the class's construction, which has not run yet. Hence the first lookup succeeds and
	// the second finds nothing.
	EXPECT_NE(Class->FindNativeFunction(FName(TEXT("Fill"))), nullptr);
	EXPECT_EQ(Class->FindFunctionByName(FName(TEXT("Fill"))), nullptr);
	EXPECT_EQ(Class->Children, nullptr);
}

TEST(Startup, BuildingADerivedClassBuildsItsBaseAndPackageFirst)
{
	ASSERT_FALSE(IsUObjectSystemInitialized()) << "needs a fresh process";
	InitUObject();
	UObjectProcessRegistrants();
	// Asks for the derived class alone, without ProcessNewlyLoadedUObjects. The base and the
	// package must come from the derived class's DependentSingletons.
	UClass* Derived = Z_Construct_UClass_UTestDerived();
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_TRUE(UTestObject::StaticClass()->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_EQ(UTestObject::StaticClass()->ClassFlags & ~(CLASS_Constructed | CLASS_Intrinsic), CLASS_Native);
	EXPECT_NE(UTestObject::StaticClass()->FindFunctionByName(FName(TEXT("Fill"))), nullptr);
	// The first two parts are the numbers given in the package's PackageParams; the remaining two
	// are zero.
	EXPECT_EQ(Z_Construct_UPackage__Script_CoreUObjectTests()->GetGuid(), FGuid(0x2B37B31E, 0xBD4009D2, 0, 0));
	// A repeated call returns the pointer kept in the builder's static variable.
	EXPECT_EQ(Z_Construct_UClass_UTestDerived(), Derived);
}
} // namespace
