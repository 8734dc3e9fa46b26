/*
 * Checks startup in three stages: the registration notices present before the object system
 * starts, the objects that starting it builds, and the loading and unloading of the Korvel module.
 * The tests depend on their order, because the first expects no package yet, and the effect of
 * StartObjectSystemOnce in the later ones lasts for the whole process.
 */
#include "GameTestEnvironment.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PackageLoader.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The first test compares whole lists, so the order here must match the order of registration.
const std::vector<std::string> GClassNames{"Builder", "Falling_Shape",   "FileLoading", "MyCharacter",
                                           "MyPawn",  "ProjectSettings", "Shape_Block", "KorvelGameModeBase"};

UPackage* KorvelPackage()
{
	return FindPackage(nullptr, TEXT("/Script/Korvel"));
}

size_t CountObjectsIn(UPackage* Package)
{
	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Package, Inners);
	return Inners.size();
}
} // namespace

// Runs first: the package loader has heard of every class and default object before anything is built.
TEST(Startup, PackageLoaderLearnsEachClassAndDefaultObjectWithoutThePrefix)
{
	std::vector<std::string> Told;
	for (const FRegistrationNotice& Notice : GetRegistrationNotices())
	{
		if (Notice.PackageName == TEXT("/Script/Korvel"))
		{
			Told.push_back(Notice.Name.ToUtf8());
		}
	}
	std::vector<std::string> Expected;
	for (const std::string& Name : GClassNames)
	{
		// Each class is followed at once by its default object: Builder, Default__Builder,
		// Falling_Shape and so on.
		Expected.push_back(Name);
		Expected.push_back("Default__" + Name);
	}
	EXPECT_EQ(Told, Expected);
	EXPECT_EQ(KorvelPackage(), nullptr) << "nothing is built before the object system starts";
}

TEST(Startup, ClassesPackageAndDefaultObjectsExistWithoutLoadingTheModule)
{
	StartObjectSystemOnce();
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName("Korvel")));

	UPackage* Package = KorvelPackage();
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	const FGuid& Guid = Package->GetGuid();
	EXPECT_NE(Guid.A, 0u);
	EXPECT_NE(Guid.B, 0u);
	EXPECT_EQ(Guid.C, 0u);
	EXPECT_EQ(Guid.D, 0u);

	for (const std::string& Name : GClassNames)
	{
		SCOPED_TRACE(Name);
		UClass* Class = FindObject<UClass>(Package, *FString(Name.c_str()), true);
		ASSERT_NE(Class, nullptr);
		// Passing false asks for the default object without creating it, so it must already exist
		// from startup.
		UObject* Default = Class->GetDefaultObject(false);
		ASSERT_NE(Default, nullptr);
		EXPECT_EQ(Default->GetName().ToUtf8(), "Default__" + Name);
		EXPECT_EQ(Default->GetClass(), Class);
		EXPECT_EQ(Default->GetOuter(), Package);
	}
}

TEST(Startup, LoadingTheModuleAddsOnlyTheModuleObject)
{
	StartObjectSystemOnce();
	const FName Korvel("Korvel");
	const size_t ObjectsBefore = CountObjectsIn(KorvelPackage());

	// The factory's allocation fails: the load fails and the module stays unloaded.
	EModuleLoadResult Result = EModuleLoadResult::Success;
	// Only one allocation fails, so this must stand directly before the load that is meant to
	// fail. The second load then succeeds under the same name.
	FMemory::FailNextAllocation();
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(Korvel, Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FailedToInitialize);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Korvel));

	IModuleInterface* Module = FModuleManager::Get().LoadModuleWithFailureReason(Korvel, Result);
	ASSERT_NE(Module, nullptr);
	// Result still held FailedToInitialize from the first attempt, so this also shows that a
	// successful load writes it.
	EXPECT_EQ(Result, EModuleLoadResult::Success);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	// Loading again returns the module already there and makes no second one.
	EXPECT_EQ(FModuleManager::Get().LoadModule(Korvel), Module);

	// Its callbacks have nothing of their own to do.
	Module->PreUnloadCallback();
	Module->PostLoadCallback();
	EXPECT_EQ(CountObjectsIn(KorvelPackage()), ObjectsBefore);

	// Module must not be used after this; the checks below ask only the manager and the package.
	FModuleManager::Get().UnloadModulesAtShutdown();
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Korvel));
	EXPECT_EQ(CountObjectsIn(KorvelPackage()), ObjectsBefore);
}
