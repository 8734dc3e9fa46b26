#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "FileLoading.generated.h"

// Whole text files under the project folder, for the content.
UCLASS()
class KORVEL_API UFileLoading : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Reads the file into FileContents; false, with FileContents untouched, when it cannot be read.
	UFUNCTION(BlueprintCallable)
	static bool LoadStringFromFile(FString FileName, FString& FileContents);

	// Writes String to the file, creating or replacing it; false when it could not be written.
	UFUNCTION(BlueprintCallable)
	static bool SaveStringToFile(FString FileName, FString String);
};
