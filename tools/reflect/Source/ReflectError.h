#pragma once

#include "CoreTypes.h"

#include <string>

// A diagnostic in the form compilers print, so that editors can jump to it.
struct FReflectError
{
	std::string File;
	int32 Line = 0;
	std::string Message;

	std::string ToString() const
	{
		if (Line > 0)
		{
			return File + ":" + std::to_string(Line) + ": error: " + Message;
		}
		return File + ": error: " + Message;
	}
};
