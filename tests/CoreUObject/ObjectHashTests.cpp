/*
 * Checks finding, listing and destroying objects by name, outer and class. A fixture builds a
 * small tree of objects in a content package, and a table of cases runs StaticFindObject over that
 * tree with different texts, outers and class filters. The other tests cover path names, objects
 * still loading, unloading and redirectors. The fixture destroys its package after each test,
 * which is why the same names can be made again.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// A content package with a few objects, made fresh for every test and unloaded after it.
class ObjectHashTest : public testing::Test
{
protected:
	void SetUp() override
	{
		Package = CreatePackage(nullptr, TEXT("/Game/HashTest"));
		Plain = NewObject<UTestObject>(Package, FName(TEXT("Plain")));
		// The object is called Shared while the case table refers to it as Derived, so the two
		// words are not interchangeable there.
		Derived = NewObject<UTestDerived>(Package, UTestDerived::StaticClass(), FName(TEXT("Shared")));
		// Plain, Inner and Nested form a chain of outers, giving paths one, two and three levels
		// below the package.
		Inner = NewObject<UTestObject>(Plain, FName(TEXT("Inner")));
		Nested = NewObject<UTestObject>(Inner, FName(TEXT("Nested")));
		Stale = NewObject<UTestObject>(Package, FName(TEXT("Stale")));
		// Hides the object from ordinary lookups although it still exists under its name.
		Stale->SetFlags(RF_NewerVersionExists);
		Loading = NewObject<UTestObject>(Package, FName(TEXT("Loading")));
		// Ordinary lookups skip the object while this flag is set; the thread marked as the loader
		// still finds it.
		Loading->SetInternalFlags(EInternalObjectFlags::AsyncLoading);
		Redirector = NewObject<UObjectRedirector>(Package, FName(TEXT("OldName")));
		// Points outside the package, at a class, so destroying a content package must leave this
		// destination alone.
		Redirector->DestinationObject = UTestObject::StaticClass();
	}

	void TearDown() override { EXPECT_TRUE(DestroyObject(Package)); }

	UPackage* Package = nullptr;
	UTestObject* Plain = nullptr;
	UTestDerived* Derived = nullptr;
	UTestObject* Inner = nullptr;
	UTestObject* Nested = nullptr;
	UTestObject* Stale = nullptr;
	UTestObject* Loading = nullptr;
	UObjectRedirector* Redirector = nullptr;
};

// A dot follows the package, a colon follows the first object below it, and deeper levels use dots
// again: Plain is the first object, hence ".Plain:Inner.Nested".
TEST_F(ObjectHashTest, PathNamesUseAColonBelowTheFirstNonPackageOuter)
{
	EXPECT_EQ(Plain->GetPathName(), TEXT("/Game/HashTest.Plain"));
	EXPECT_EQ(Inner->GetPathName(), TEXT("/Game/HashTest.Plain:Inner"));
	EXPECT_EQ(Nested->GetPathName(), TEXT("/Game/HashTest.Plain:Inner.Nested"));
	EXPECT_TRUE(Nested->GetFullName().Equals(TEXT("TestObject /Game/HashTest.Plain:Inner.Nested")));
	EXPECT_EQ(Nested->GetOutermost(), Package);
}

TEST_F(ObjectHashTest, ObjectsOfAnOuterAreListedWithTheirInners)
{
	std::vector<UObject*> Direct;
	// False lists the direct children; true also goes into their children, so Nested appears
	// although its outer is Inner.
	GetObjectsWithOuter(Plain, Direct, false);
	EXPECT_EQ(Direct, std::vector<UObject*>{Inner});
	std::vector<UObject*> All;
	GetObjectsWithOuter(Plain, All, true);
	EXPECT_EQ(All, (std::vector<UObject*>{Inner, Nested}));
}

TEST_F(ObjectHashTest, TheBackgroundLoaderAlsoSeesObjectsStillLoading)
{
	EXPECT_EQ(StaticFindObject(UTestObject::StaticClass(), ANY_PACKAGE, TEXT("Loading")), nullptr);
	UObject* SeenByLoader = nullptr;
	// The loader mark is set on a separate thread, so that the thread running the tests does not
	// make that call itself.
	std::thread LoadingThread(
	    [&]
	    {
		    SetIsInAsyncLoadingThread(true);
		    SeenByLoader = StaticFindObject(UTestObject::StaticClass(), ANY_PACKAGE, TEXT("Loading"));
	    });
	// SeenByLoader is written on the other thread and may be read here once the join has returned.
	LoadingThread.join();
	EXPECT_EQ(SeenByLoader, Loading);
}

TEST_F(ObjectHashTest, UnloadingAPackageRemovesEverythingInIt)
{
	UPackage* Other = CreatePackage(nullptr, TEXT("/Game/Unloaded"));
	NewObject<UTestObject>(Other, FName(TEXT("Gone")));
	ASSERT_NE(StaticFindObject(UTestObject::StaticClass(), ANY_PACKAGE, TEXT("/Game/Unloaded.Gone")), nullptr);
	EXPECT_TRUE(DestroyObject(Other));
	EXPECT_EQ(StaticFindObject(UTestObject::StaticClass(), ANY_PACKAGE, TEXT("Gone")), nullptr);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Unloaded")), nullptr);
	// The name is free again.
	EXPECT_NE(CreatePackage(nullptr, TEXT("/Game/Unloaded")), nullptr);
	// This package lies outside the fixture's own, so TearDown would not remove it.
	EXPECT_TRUE(DestroyObject(FindPackage(nullptr, TEXT("/Game/Unloaded"))));
}

// Destroying an object must clear redirectors pointing to it or to anything inside it, even when
// the redirector lives in another package; otherwise they would hold a pointer to freed memory.
TEST_F(ObjectHashTest, RedirectorsIntoWhatLeavesMemoryAreLeftWithoutDestination)
{
	UPackage* Other = CreatePackage(nullptr, TEXT("/Game/MovedAway"));
	UTestObject* Kept = NewObject<UTestObject>(Other, FName(TEXT("Kept")));
	UTestObject* Deep = NewObject<UTestObject>(Kept, FName(TEXT("Deep")));
	UObjectRedirector* ToKept = NewObject<UObjectRedirector>(Package, FName(TEXT("ToKept")));
	UObjectRedirector* ToDeep = NewObject<UObjectRedirector>(Package, FName(TEXT("ToDeep")));
	ToKept->DestinationObject = Kept;
	ToDeep->DestinationObject = Deep;

	EXPECT_TRUE(DestroyObject(Deep));
	EXPECT_EQ(ToDeep->DestinationObject, nullptr);
	// Kept is the outer of the destroyed object, not part of it, so its redirector is untouched.
	EXPECT_EQ(ToKept->DestinationObject, Kept);

	// Deeper sits two levels below Other, so the next step checks that inner objects are handled
	// along with the package.
	ToDeep->DestinationObject = NewObject<UTestObject>(Kept, FName(TEXT("Deeper")));
	EXPECT_TRUE(DestroyObject(Other));
	EXPECT_EQ(ToKept->DestinationObject, nullptr);
	EXPECT_EQ(ToDeep->DestinationObject, nullptr);
	EXPECT_EQ(Redirector->DestinationObject, UTestObject::StaticClass());
}

// The refusal must also leave the objects in place, so the class is looked up again afterwards.
TEST(ObjectHash, CompiledInPackagesAndClassesCannotBeDestroyed)
{
	EXPECT_FALSE(DestroyObject(FindPackage(nullptr, TEXT("/Script/CoreUObject"))));
	EXPECT_FALSE(DestroyObject(UTestObject::StaticClass()));
	EXPECT_NE(FindObject<UClass>(ANY_PACKAGE, TEXT("TestObject")), nullptr);
}

// The values are used as indices into the Outers array of the test below, so both must keep the
// same order.
enum class EOuter
{
	Any,
	Package,
	Plain,
	Top,
};

// One lookup and its answer. Class and expected object are given as words because the fixture's
// objects do not exist yet when the table is built; the words are resolved inside the running
// test.
struct FFindCase
{
	// Also becomes part of the test's name, so it must be unique and made of letters and digits.
	const char* Label;
	const char* ClassName;
	EOuter Outer;
	const TCHAR* Text;
	bool bExactClass;
	// Null means that the lookup must find nothing.
	const char* Expected;
};

void PrintTo(const FFindCase& Case, std::ostream* Stream)
{
	*Stream << Case.Label;
}

class StaticFindObjectRules : public ObjectHashTest, public testing::WithParamInterface<FFindCase>
{
protected:
	UObject* Named(const char* Name) const
	{
		// A null name becomes an empty key, matches no branch and ends in nullptr. An unknown word
		// ends there too, so a misspelt expectation would read as "not found".
		const std::string Key = Name ? Name : "";
		if (Key == "Plain")
		{
			return Plain;
		}
		if (Key == "Derived")
		{
			return Derived;
		}
		if (Key == "Inner")
		{
			return Inner;
		}
		if (Key == "Nested")
		{
			return Nested;
		}
		if (Key == "Redirector")
		{
			return Redirector;
		}
		if (Key == "TestObjectClass")
		{
			return UTestObject::StaticClass();
		}
		if (Key == "ObjectClass")
		{
			return UObject::StaticClass();
		}
		return nullptr;
	}

	// Maps "Any" to null, which places no limit on the class. Words not listed, such as "Object",
	// give UObject. The name must not be null, since it goes straight into a std::string.
	UClass* ClassNamed(const char* Name) const
	{
		const std::string Key = Name;
		if (Key == "TestObject")
		{
			return UTestObject::StaticClass();
		}
		if (Key == "TestDerived")
		{
			return UTestDerived::StaticClass();
		}
		if (Key == "Class")
		{
			return UClass::StaticClass();
		}
		if (Key == "Redirector")
		{
			return UObjectRedirector::StaticClass();
		}
		return Key == "Any" ? nullptr : UObject::StaticClass();
	}
};

TEST_P(StaticFindObjectRules, FindsWhatTheRuleSays)
{
	const FFindCase& Case = GetParam();
	// ANY_PACKAGE searches everywhere, while the null at the end, for Top, asks for a path that
	// starts at a package.
	UObject* const Outers[] = {ANY_PACKAGE, Package, Plain, nullptr};
	UObject* const Outer = Outers[static_cast<int32>(Case.Outer)];
	EXPECT_EQ(StaticFindObject(ClassNamed(Case.ClassName), Outer, Case.Text, Case.bExactClass), Named(Case.Expected));
}

// Short names that keep each row of the table below readable.
constexpr EOuter Any = EOuter::Any;
constexpr EOuter InPackage = EOuter::Package;
constexpr EOuter InPlain = EOuter::Plain;
constexpr EOuter Top = EOuter::Top;

// A text must match the end of an object's path with the right separators: "Plain:Inner.Nested"
// finds Nested, but "/Game/HashTest.Plain.Inner" finds nothing because Inner's path has a colon
// there. With a given outer the text is relative to it, so "Inner" is not found directly in the
// package, while "Plain:Inner.Nested" is.
INSTANTIATE_TEST_SUITE_P(
    ObjectHash, StaticFindObjectRules,
    testing::Values(
        FFindCase{"BareName", "TestObject", Any, TEXT("Plain"), false, "Plain"},
        FFindCase{"NameInOtherCase", "TestObject", Any, TEXT("pLAIN"), false, "Plain"},
        FFindCase{"PackageAndName", "TestObject", Any, TEXT("/Game/HashTest.Plain"), false, "Plain"},
        FFindCase{"PathInOtherCase", "TestObject", Any, TEXT("/game/hashtest.PLAIN"), false, "Plain"},
        FFindCase{"NameBehindAnotherPackage", "TestObject", Any, TEXT("/Game/Elsewhere.Plain"), false, nullptr},
        FFindCase{"FullNameWithClass", "TestObject", Any, TEXT("TestObject /Game/HashTest.Plain"), false, "Plain"},
        FFindCase{"SubobjectPath", "TestObject", Any, TEXT("/Game/HashTest.Plain:Inner"), false, "Inner"},
        FFindCase{"SubobjectPathWithDotIsNotItsPath", "TestObject", Any, TEXT("/Game/HashTest.Plain.Inner"), false,
                  nullptr},
        FFindCase{"OuterPartAlone", "TestObject", Any, TEXT("Plain:Inner.Nested"), false, "Nested"},
        FFindCase{"SubclassFound", "TestObject", Any, TEXT("Shared"), false, "Derived"},
        FFindCase{"SubclassNotExact", "TestObject", Any, TEXT("Shared"), true, nullptr},
        FFindCase{"ExactClass", "TestDerived", Any, TEXT("Shared"), true, "Derived"},
        FFindCase{"OtherClass", "Class", Any, TEXT("Plain"), false, nullptr},
        FFindCase{"AnyClass", "Any", Any, TEXT("Plain"), false, "Plain"},
        FFindCase{"UnknownName", "TestObject", Any, TEXT("NoSuchObjectAnywhere"), false, nullptr},
        FFindCase{"EmptyText", "Object", Any, TEXT(""), false, nullptr},
        FFindCase{"NewerVersionExists", "TestObject", Any, TEXT("Stale"), false, nullptr},
        FFindCase{"StillLoading", "TestObject", Any, TEXT("Loading"), false, nullptr},
        FFindCase{"ClassByReflectedName", "Class", Any, TEXT("TestObject"), false, "TestObjectClass"},
        FFindCase{"ClassByPrefixedName", "Class", Any, TEXT("UTestObject"), false, nullptr},
        FFindCase{"ClassByScriptPath", "Class", Any, TEXT("/Script/CoreUObjectTests.TestObject"), false,
                  "TestObjectClass"},
        FFindCase{"EngineClassByPath", "Class", Any, TEXT("/Script/CoreUObject.Object"), false, "ObjectClass"},
        FFindCase{"RedirectorByName", "Redirector", Any, TEXT("OldName"), false, "Redirector"},
        FFindCase{"InOuter", "TestObject", InPackage, TEXT("Plain"), false, "Plain"},
        FFindCase{"NotDirectlyInOuter", "TestObject", InPackage, TEXT("Inner"), false, nullptr},
        FFindCase{"PathBelowOuter", "TestObject", InPackage, TEXT("Plain:Inner.Nested"), false, "Nested"},
        FFindCase{"InSubobjectOuter", "TestObject", InPlain, TEXT("Inner"), false, "Inner"},
        FFindCase{"StaleInOuter", "TestObject", InPackage, TEXT("Stale"), false, nullptr},
        FFindCase{"TopLevelPath", "TestObject", Top, TEXT("/Game/HashTest.Plain"), false, "Plain"},
        FFindCase{"TopLevelMissingPackage", "TestObject", Top, TEXT("/Game/Nowhere.Plain"), false, nullptr}),
    [](const testing::TestParamInfo<FFindCase>& Info) { return std::string(Info.param.Label); });

TEST(ObjectHash, ALookupNeverGrowsTheNameTable)
{
	// The searched names occur nowhere else, so a lookup that added them would change the size.
	// Both ways of searching are tried: anywhere, and from the top level.
	const int32 NamesBefore = FName::GetNameTableSize();
	EXPECT_EQ(StaticFindObject(nullptr, ANY_PACKAGE, TEXT("/Game/NeverNamed.NeverNamedEither")), nullptr);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("/Game/NeverNamed.NeverNamedEither")), nullptr);
	EXPECT_EQ(FName::GetNameTableSize(), NamesBefore);
}
} // namespace
