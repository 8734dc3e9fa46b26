#pragma once

// Test classes written by hand in the shape the reflection generator gives its classes, in the
// package "/Script/CoreUObjectTests".

#include "CoreUObject.h"

#include <string>
#include <vector>

// Every native-function registration callback notes its class here, in the order they run.
std::vector<std::string>& NativeRegistrationLog();
// The class each callback got from StaticClass while it ran.
extern UClass* GTestObjectClassSeenByCallback;

class UTestObject : public UObject
{
public:
	DECLARE_CLASS(UTestObject, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), )
	static void StaticRegisterNativesUTestObject();
	friend struct Z_Construct_UClass_UTestObject_Statics;
	DECLARE_FUNCTION(execPing);
	DECLARE_FUNCTION(execFill);
	DECLARE_FUNCTION(execSum);
	DECLARE_FUNCTION(execMove);
	DECLARE_FUNCTION(execFlagIt);
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestObject)

	UTestObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	UTestObject(UTestObject&&) = delete;
	UTestObject(const UTestObject&) = delete;

	void Ping() { ++PingCount; }
	bool Fill(FString Text, FString& Out);
	float Sum(int32 A, float B) const { return static_cast<float>(A) + B; }
	void Move(FVector V, FVector& Moved) { Moved = V + FVector(1.0f, 2.0f, 3.0f); }
	void FlagIt(bool In, bool& Out) { Out = !In; }

	float Speed;
	int32 Count;
	bool bNative;
	uint32 bBitA : 1;
	uint32 bBitB : 1;
	FVector Where;
	FString Label;
	UObject* Target;
	UClass* Kind;

	int32 PingCount = 0;
	// The class the constructor saw in its initializer.
	UClass* ConstructedAs = nullptr;
};

// Declares a default constructor, which fetches the initializer from the construction itself.
class UTestDerived : public UTestObject
{
public:
	DECLARE_CLASS(UTestDerived, UTestObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), )
	static void StaticRegisterNativesUTestDerived();
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UTestDerived)

	UTestDerived() { Count = 7; }
};

UClass* Z_Construct_UClass_UTestObject();
UClass* Z_Construct_UClass_UTestDerived();
UPackage* Z_Construct_UPackage__Script_CoreUObjectTests();
UFunction* Z_Construct_UFunction_UTestObject_Fill();
