/*
 * Forwards the game mode's file load to UFileLoading, so both give the same result.
 */
#include "KorvelGameModeBase.h"

#include "FileLoading.h"

bool AKorvelGameModeBase::FileLoadString(FString FileName, FString& FileContents)
{
	return UFileLoading::LoadStringFromFile(FileName, FileContents);
}
