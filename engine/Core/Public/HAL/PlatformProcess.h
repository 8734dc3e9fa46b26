#pragma once

#include "CoreTypes.h"

struct CORE_API FPlatformProcess
{
	// The folder of the running executable, with "/" separators and a trailing "/". Relative
	// paths given to the file layer are resolved against it, never the working directory.
	static const TCHAR* BaseDir();
	// The folder for per-user application settings, with a trailing "/".
	static const TCHAR* ApplicationSettingsDir();
	// The user's own folder, with a trailing "/".
	static const TCHAR* UserDir();
};
