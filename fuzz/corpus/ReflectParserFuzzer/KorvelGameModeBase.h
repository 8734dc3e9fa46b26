#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "KorvelGameModeBase.generated.h"

// The game's game mode: the engine's, plus the text file load as a member for the content.
UCLASS()
class KORVEL_API AKorvelGameModeBase : public AGameModeBase
{
	GENERATED_BODY()

public:
	// Reads the file into FileContents, as UFileLoading::LoadStringFromFile does.
	UFUNCTION(BlueprintCallable)
	bool FileLoadString(FString FileName, FString& FileContents);
};
