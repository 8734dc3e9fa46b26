/*
 * Exercises calls to reflected functions by two routes. The first tests hand ProcessEvent a block
 * of memory laid out like the function's parameters and read the outputs back from that block. The
 * script tests build a byte sequence of parameter instructions, wrap it in an FFrame and call
 * Invoke, then check where the outputs landed and how far the frame's code pointer moved. Both
 * groups share a fixture that makes a fresh object for each test.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class ProcessEventTest : public testing::Test
{
protected:
	void SetUp() override { Object = NewObject<UTestObject>(GetTransientPackage()); }
	void TearDown() override { EXPECT_TRUE(DestroyObject(Object)); }

	UFunction* Function(const TCHAR* Name) const { return Object->FindFunctionChecked(FName(Name)); }

	UTestObject* Object = nullptr;
};

TEST_F(ProcessEventTest, CallsAFunctionWithoutParameters)
{
	Object->ProcessEvent(Function(TEXT("Ping")), nullptr);
	EXPECT_EQ(Object->PingCount, 1);
}

TEST_F(ProcessEventTest, PassesInputsAndTakesOutParametersAndTheResult)
{
	// Member order and types must match TestObject_eventFill_Parms, because the property offsets
	// are taken from that struct and applied to this block.
	struct
	{
		FString Text;
		FString Out;
		bool ReturnValue;
	} Parms{FString(TEXT("Hi")), FString(TEXT("old")), false};
	Object->ProcessEvent(Function(TEXT("Fill")), &Parms);
	EXPECT_TRUE(Parms.Out.Equals(TEXT("Hi!")));
	EXPECT_TRUE(Parms.ReturnValue);
	EXPECT_TRUE(Parms.Text.Equals(TEXT("Hi"))) << "by-value inputs are the thunk's copies";

	struct
	{
		int32 A;
		float B;
		float ReturnValue;
	} SumParms{2, 0.5f, 0.0f};
	Object->ProcessEvent(Function(TEXT("Sum")), &SumParms);
	EXPECT_EQ(SumParms.ReturnValue, 2.5f);

	struct
	{
		FVector V;
		FVector Moved;
	} MoveParms{FVector(1.0f, 1.0f, 1.0f), FVector()};
	Object->ProcessEvent(Function(TEXT("Move")), &MoveParms);
	EXPECT_EQ(MoveParms.Moved, FVector(2.0f, 3.0f, 4.0f));

	// Out starts as true, so reading false afterwards proves that the call wrote to it.
	struct
	{
		bool In;
		bool Out;
	} FlagParms{true, true};
	Object->ProcessEvent(Function(TEXT("FlagIt")), &FlagParms);
	EXPECT_FALSE(FlagParms.Out);
}

// Adds 10 where Ping adds 1, so the final count shows exactly one run of this handler.
void CountingHandler(UObject* Context, FFrame& Stack, RESULT_DECL)
{
	static_cast<UTestObject*>(Context)->PingCount += 10;
	EXPECT_EQ(Stack.Node->GetFName(), FName(TEXT("Scripted")));
}

TEST_F(ProcessEventTest, AFunctionWithoutABodyDoesNothingUntilAHandlerIsAttached)
{
	UFunction* Scripted = NewObject<UFunction>(GetTransientPackage(), FName(TEXT("Scripted")));
	Scripted->StaticLink();
	Object->ProcessEvent(Scripted, nullptr);
	EXPECT_EQ(Object->PingCount, 0);
	Scripted->SetNativeFunc(&CountingHandler);
	Object->ProcessEvent(Scripted, nullptr);
	EXPECT_EQ(Object->PingCount, 10);
	EXPECT_TRUE(DestroyObject(Scripted));
}

// A frame with code: each parameter is an instruction over the frame's locals.
class ScriptCodeTest : public ProcessEventTest
{
protected:
	// Appends one instruction: the opcode byte, then the raw bytes of the property pointer, 9
	// bytes in all where pointers take 8. The pointer need not land on an aligned address, hence
	// memcpy instead of a store through a cast.
	void EmitVariable(const UProperty* Property)
	{
		Code.push_back(EX_LocalVariable);
		const SIZE_T At = Code.size();
		Code.resize(At + sizeof(Property));
		std::memcpy(Code.data() + At, &Property, sizeof(Property));
	}

	const UProperty* Parameter(UFunction* Owner, const TCHAR* Name) const
	{
		return Cast<UProperty>(StaticFindObjectFast(nullptr, Owner, FName(Name)));
	}

	// Must be complete before an FFrame takes data(): a later push_back may reallocate and leave
	// the frame pointing at freed memory.
	std::vector<uint8> Code;
};

TEST_F(ScriptCodeTest, AnOutParameterIsTheVariableTheCodeDesignates)
{
	UFunction* Fill = Function(TEXT("Fill"));
	struct
	{
		FString Text;
		FString Out;
		bool ReturnValue;
	} Locals{FString(TEXT("Yo")), FString(), false};
	EmitVariable(Parameter(Fill, TEXT("Text")));
	EmitVariable(Parameter(Fill, TEXT("Out")));
	Code.push_back(EX_EndFunctionParms);

	FFrame Stack(Object, Fill, &Locals, Code.data());
	bool Result = false;
	Fill->Invoke(Object, Stack, &Result);
	EXPECT_TRUE(Locals.Out.Equals(TEXT("Yo!")));
	EXPECT_TRUE(Result);
	EXPECT_EQ(Stack.Code, Code.data() + Code.size()) << "the thunk steps past the end of the parameters";
}

TEST_F(ScriptCodeTest, AnOutParameterThatDesignatesNothingUsesTheTemporary)
{
	UFunction* Fill = Function(TEXT("Fill"));
	struct
	{
		FString Text;
		FString Out;
		bool ReturnValue;
	} Locals{FString(TEXT("Yo")), FString(TEXT("untouched")), false};
	EmitVariable(Parameter(Fill, TEXT("Text")));
	// Stands where Out's instruction would be and designates no variable, so "Yo!" goes to the
	// thunk's temporary and Locals.Out keeps its text.
	Code.push_back(EX_Nothing);
	Code.push_back(EX_EndFunctionParms);

	FFrame Stack(Object, Fill, &Locals, Code.data());
	bool Result = false;
	Fill->Invoke(Object, Stack, &Result);
	EXPECT_TRUE(Result);
	EXPECT_TRUE(Locals.Out.Equals(TEXT("untouched")));
	EXPECT_EQ(Stack.MostRecentPropertyAddress, nullptr);
	EXPECT_EQ(Stack.Code, Code.data() + Code.size());
}

TEST_F(ScriptCodeTest, AParameterlessThunkOnlyStepsPastTheEnd)
{
	UFunction* Ping = Function(TEXT("Ping"));
	Code.push_back(EX_EndFunctionParms);
	FFrame Stack(Object, Ping, nullptr, Code.data());
	Ping->Invoke(Object, Stack, nullptr);
	EXPECT_EQ(Object->PingCount, 1);
	EXPECT_EQ(Stack.Code, Code.data() + 1);
}
} // namespace
