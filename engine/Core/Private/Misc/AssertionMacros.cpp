/*
 * Writes the message to stderr, flushes it and aborts the process.
 */
#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>

void FDebug::Fatal(const char* Message)
{
	std::fprintf(stderr, "Fatal error: %s\n", Message);
	std::fflush(stderr);
	std::abort();
}
