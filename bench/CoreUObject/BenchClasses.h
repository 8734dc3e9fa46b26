#pragma once

#include "CoreUObject.h"

// A class in the generated shape with one parameterless function, "Ping".
class UBenchObject : public UObject
{
public:
	DECLARE_CLASS(UBenchObject, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/CoreUObjectBench"), )
	static void StaticRegisterNativesUBenchObject();
	DECLARE_FUNCTION(execPing);
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBenchObject)

	UBenchObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}

	void Ping() { ++Pings; }

	int64 Pings = 0;
};
