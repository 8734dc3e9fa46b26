/*
 * Implements two small functions whose results are easy to predict.
 */
#include "ReflectRuntimeSample.h"

bool UReflectRuntimeSample::Describe(int32 Count, const FString& Name, FString& OutText) const
{
	OutText = Name;
	// Count 2 with Name "Hi" gives "Hi!!" and true; zero or a negative Count leaves the plain name
	// and returns false.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		OutText += TEXT("!");
	}
	return Count > 0;
}

float UReflectRuntimeSample::Half(float Value)
{
	return Value / 2.0f;
}
