#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "ProjectSettings.generated.h"

// The project's own settings, for the content.
UCLASS()
class KORVEL_API UProjectSettings : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

private:
	// The project's version text from the game configuration, or empty.
	UFUNCTION(BlueprintCallable)
	static FString GetAppVersion();
};
