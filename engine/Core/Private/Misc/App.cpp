#include "Misc/App.h"

namespace
{
// Created on first use, so a static initialiser may ask for the name.
FString& ProjectName()
{
	static FString Name;
	return Name;
}
} // namespace

const TCHAR* FApp::GetProjectName()
{
	return *ProjectName();
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	ProjectName() = InProjectName;
}
