#include "ProjectSettings.h"

#include "Misc/ConfigCacheIni.h"

FString UProjectSettings::GetAppVersion()
{
	FString AppVersion;
	// A miss leaves the string empty, which is the answer for a project without a version.
	GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), AppVersion,
	                   GGameIni);
	return AppVersion;
}
