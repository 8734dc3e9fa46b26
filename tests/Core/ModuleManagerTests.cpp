/*
 * Drives the process-wide module manager through registering factories, loading by name and
 * shutting down. The test modules write each lifecycle step to one shared log, and a test that
 * reads the log clears it just before the steps it checks. Modules loaded by one test can still be
 * loaded when the next one starts, so the tests register under names of their own, and the
 * shutdown test unloads leftovers before it begins.
 */
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Steps of all recording modules in the order they happen, so one comparison checks both content
// and order across modules.
std::vector<std::string> GEvents;

class FRecordingModule : public FDefaultModuleImpl
{
public:
	explicit FRecordingModule(std::string InName, bool bInAutoShutdown = true)
	    : Name(std::move(InName)), bAutoShutdown(bInAutoShutdown)
	{
	}
	// Logging the destructor shows when the manager releases the object, which ShutdownModule
	// alone would not reveal.
	~FRecordingModule() override { GEvents.push_back("destroy " + Name); }
	void StartupModule() override { GEvents.push_back("startup " + Name); }
	void PreUnloadCallback() override { GEvents.push_back("preunload " + Name); }
	void ShutdownModule() override { GEvents.push_back("shutdown " + Name); }
	// A module answering false here is left loaded by UnloadModulesAtShutdown, as OrderKept shows
	// in the last test.
	bool SupportsAutomaticShutdown() override { return bAutoShutdown; }

private:
	std::string Name;
	bool bAutoShutdown;
};

// Constructs the module in memory from FMemory, using the global placement new so that no
// class-level operator new is involved. A failed allocation gives null, which is also how a
// factory reports that it has no module.
template <typename... ArgTypes>
IModuleInterface* MakeModule(ArgTypes... Args)
{
	void* Memory = FMemory::Malloc(sizeof(FRecordingModule));
	return Memory ? ::new (Memory) FRecordingModule(Args...) : nullptr;
}

// The name is copied into the factory but the counter is held by pointer, so the counter must
// outlive any load that can still run this factory.
FModuleManager::FInitializeStaticallyLinkedModule Factory(const std::string& Name, int32* Calls = nullptr,
                                                          bool bAutoShutdown = true)
{
	return FModuleManager::FInitializeStaticallyLinkedModule::CreateLambda(
	    [Name, Calls, bAutoShutdown]() -> IModuleInterface*
	    {
		    if (Calls)
		    {
			    ++*Calls;
		    }
		    return MakeModule(Name, bAutoShutdown);
	    });
}
} // namespace

TEST(ModuleManager, UnknownNameIsNotFound)
{
	// Starts as Success so that the check below proves the failed load wrote a reason.
	EModuleLoadResult Result = EModuleLoadResult::Success;
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName("NoSuchModule"), Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FileNotFound);
}

TEST(ModuleManager, FactoryGivingNothingFailsToInitialize)
{
	FModuleManager::Get().RegisterStaticallyLinkedModule(
	    FName("EmptyFactory"),
	    FModuleManager::FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return nullptr; }));
	EModuleLoadResult Result = EModuleLoadResult::Success;
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName("EmptyFactory"), Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FailedToInitialize);
	// A factory that gave null must not leave an entry that counts as loaded.
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName("EmptyFactory")));
}

TEST(ModuleManager, SecondLoadReturnsTheSameObjectWithoutTheFactory)
{
	int32 Calls = 0;
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName("Twice"), Factory("Twice", &Calls));
	IModuleInterface* First = FModuleManager::Get().LoadModule(FName("Twice"));
	// Names compare without case, so "twice" means the module already loaded and the count stays
	// at 1.
	IModuleInterface* Second = FModuleManager::Get().LoadModule(FName("twice"));
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First, Second);
	EXPECT_EQ(Calls, 1);
}

TEST(ModuleManager, LaterRegistrationReplacesTheEarlier)
{
	int32 FirstCalls = 0;
	int32 SecondCalls = 0;
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName("Replaced"), Factory("Replaced", &FirstCalls));
	// The same name in another case, so this takes the place of the first factory before either
	// has run.
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName("REPLACED"), Factory("Replaced", &SecondCalls));
	EXPECT_NE(FModuleManager::Get().LoadModule(FName("Replaced")), nullptr);
	EXPECT_EQ(FirstCalls, 0);
	EXPECT_EQ(SecondCalls, 1);
}

TEST(ModuleManager, LoadRunsStartupAndAnnouncesTheModule)
{
	GEvents.clear();
	std::vector<std::string> Announced;
	const FDelegateHandle Handle = FModuleManager::Get().OnModulesChanged().AddLambda(
	    [&Announced](FName Name, EModuleChangeReason Reason)
	    {
		    if (Reason == EModuleChangeReason::ModuleLoaded)
		    {
			    Announced.push_back(Name.ToString().ToUtf8());
		    }
	    });
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName("Announced"), Factory("Announced"));
	FModuleManager::Get().LoadModule(FName("Announced"));
	// The lambda refers to the local Announced, so it must be removed before the test returns.
	FModuleManager::Get().OnModulesChanged().Remove(Handle);
	EXPECT_EQ(GEvents, std::vector<std::string>{"startup Announced"});
	ASSERT_FALSE(Announced.empty());
	EXPECT_EQ(Announced.back(), "Announced");
	EXPECT_GT(FModuleManager::Get().GetModuleLoadOrder(FName("Announced")), 0);
}

// Runs last in this file's order of registration: it shuts every loaded module down.
TEST(ModuleManager, ShutdownRunsPreUnloadFirstThenReverseLoadOrder)
{
	// Takes down what earlier tests loaded; otherwise their steps would mix with the expected
	// list.
	FModuleManager::Get().UnloadModulesAtShutdown();
	GEvents.clear();
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName("OrderA"), Factory("A"));
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName("OrderB"), Factory("B"));
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName("OrderKept"), Factory("Kept", nullptr, false));
	FModuleManager::Get().LoadModule(FName("OrderA"));
	FModuleManager::Get().LoadModule(FName("OrderKept"));
	FModuleManager::Get().LoadModule(FName("OrderB"));
	// Drops the three startup entries, leaving the log to the shutdown alone.
	GEvents.clear();

	FModuleManager::Get().UnloadModulesAtShutdown();

	// Load order is A, Kept, B. One pass calls PreUnloadCallback on B and then A, and a second
	// pass shuts down and destroys B completely before it touches A. Kept adds no entry.
	const std::vector<std::string> Expected{"preunload B", "preunload A", "shutdown B",
	                                        "destroy B",   "shutdown A",  "destroy A"};
	EXPECT_EQ(GEvents, Expected);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(FName("OrderKept")));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName("OrderA")));
}
