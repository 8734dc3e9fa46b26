#pragma once

#include "CoreTypes.h"

struct CORE_API FDebug
{
	// Writes "Fatal error: <Message>" to standard error and ends the process.
	[[noreturn]] static void Fatal(const char* Message);
};

#define checkf(Expr, Message)                                                                                          \
	do                                                                                                                 \
	{                                                                                                                  \
		if (!(Expr))                                                                                                   \
		{                                                                                                              \
			FDebug::Fatal(Message);                                                                                    \
		}                                                                                                              \
	} while (false)

#define check(Expr) checkf(Expr, "Assertion failed: " #Expr)
