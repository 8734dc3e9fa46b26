#include "FileLoading.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

// File names are taken as they are, directly after the project folder: no separator is added.

bool UFileLoading::LoadStringFromFile(FString FileName, FString& FileContents)
{
	const FString FullPath = FPaths::ProjectDir() + FileName;
	return FFileHelper::LoadFileToString(FileContents, *FullPath);
}

bool UFileLoading::SaveStringToFile(FString FileName, FString String)
{
	const FString FullPath = FPaths::ProjectDir() + FileName;
	return FFileHelper::SaveStringToFile(String, *FullPath, EEncodingOptions::AutoDetect, &IFileManager::Get());
}
