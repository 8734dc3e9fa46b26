#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// Facts about the running application that the engine sets while it starts.
class CORE_API FApp
{
public:
	// The project's name; empty until the engine loop has chosen the project.
	static const TCHAR* GetProjectName();
	static void SetProjectName(const TCHAR* InProjectName);
};
