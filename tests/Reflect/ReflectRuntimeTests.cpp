/*
 * Checks the reflection runtime against one sample class: its class, function and property records
 * are read back, its bools are written through their properties, and its functions are called
 * through ProcessEvent. main registers an environment that starts the object system before the
 * first test, so each test can look up the class or create an object straight away. Members are
 * found by name at run time and the effect is then read from the C++ object or the parameter
 * block.
 */
#include "CoreUObject.h"
#include "ReflectRuntimeSample.h"

#include <gtest/gtest.h>

namespace
{
// Starts the object system once, so that the sample's registrations are processed.
class FObjectSystemEnvironment : public testing::Environment
{
public:
	void SetUp() override
	{
		InitUObject();
		ProcessNewlyLoadedUObjects();
		GIsInitialLoad = false;
	}
};

// Walks the PropertyLink chain and returns null when no name matches, so callers assert the result
// before they use it.
UProperty* FindProperty(UClass* Class, const TCHAR* Name)
{
	for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->GetFName() == FName(Name))
		{
			return Property;
		}
	}
	return nullptr;
}

TEST(ReflectRuntime, BuildsTheClassFromItsRecords)
{
	UClass* Class = UReflectRuntimeSample::StaticClass();
	EXPECT_TRUE(Class->GetPathName().Equals(TEXT("/Script/ReflectRuntime.ReflectRuntimeSample")));
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_RequiredAPI));

	UFunction* Describe = Class->FindFunctionByName(FName(TEXT("Describe")));
	ASSERT_NE(Describe, nullptr);
	// Compared for equality, so an extra flag fails the test just as a missing one does.
	EXPECT_EQ(Describe->FunctionFlags,
	          FUNC_BlueprintCallable | FUNC_Const | FUNC_HasOutParms | FUNC_Public | FUNC_Native | FUNC_Final);
	ASSERT_NE(FindProperty(Class, TEXT("Speed")), nullptr);
	EXPECT_EQ(FindProperty(Class, TEXT("Speed"))->PropertyFlags, CPF_Edit | CPF_NativeAccessSpecifierPublic);
}

TEST(ReflectRuntime, BoolRecordsFindTheirByteAndBit)
{
	UReflectRuntimeSample* Sample = NewObject<UReflectRuntimeSample>();
	Sample->bReady = false;
	Sample->bFirstBit = 0;
	Sample->bSecondBit = 0;
	auto* Ready = static_cast<UBoolProperty*>(FindProperty(Sample->GetClass(), TEXT("bReady")));
	auto* Second = static_cast<UBoolProperty*>(FindProperty(Sample->GetClass(), TEXT("bSecondBit")));
	ASSERT_NE(Ready, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_TRUE(Ready->IsNativeBool());
	EXPECT_FALSE(Second->IsNativeBool());

	// Only the second bit is set while its neighbour is 0, so a wrong mask or byte would show in
	// the two checks below.
	Second->SetPropertyValue(Second->ContainerPtrToValuePtr<void>(Sample), true);
	EXPECT_EQ(Sample->bSecondBit, 1u);
	EXPECT_EQ(Sample->bFirstBit, 0u);
	Ready->SetPropertyValue(Ready->ContainerPtrToValuePtr<void>(Sample), true);
	EXPECT_TRUE(Sample->bReady);
}

TEST(ReflectRuntime, CallsThroughTheGeneratedThunks)
{
	UReflectRuntimeSample* Sample = NewObject<UReflectRuntimeSample>();
	// ProcessEvent receives the parameters as one untyped block, so the members must keep the
	// order and types of the function's parameters, with the return value last.
	struct
	{
		int32 Count;
		FString Name;
		FString OutText;
		bool ReturnValue;
	} DescribeParms{2, FString(TEXT("Hi")), FString(TEXT("old")), false};
	Sample->ProcessEvent(Sample->FindFunctionChecked(FName(TEXT("Describe"))), &DescribeParms);
	// Count 2 and Name "Hi" give "Hi!!"; the initial "old" must be gone, which proves that the out
	// parameter was written back into this block.
	EXPECT_TRUE(DescribeParms.OutText.Equals(TEXT("Hi!!")));
	EXPECT_TRUE(DescribeParms.ReturnValue);

	struct
	{
		float Value;
		float ReturnValue;
	} HalfParms{3.0f, 0.0f};
	Sample->ProcessEvent(Sample->FindFunctionChecked(FName(TEXT("Half"))), &HalfParms);
	EXPECT_EQ(HalfParms.ReturnValue, 1.5f);
}
} // namespace

int main(int ArgC, char** ArgV)
{
	testing::InitGoogleTest(&ArgC, ArgV);
	// GoogleTest takes ownership of the environment and deletes it, so it has to come from new.
	testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment());
	return RUN_ALL_TESTS();
}
