#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property of a fuzz target: the message and the failed condition, then an abort so that
// libFuzzer keeps the input that caused it.
#define FUZZ_CHECK(Condition, Message)                                                                                 \
	do                                                                                                                 \
	{                                                                                                                  \
		if (!(Condition))                                                                                              \
		{                                                                                                              \
			std::fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, Message, #Condition);                         \
			std::abort();                                                                                              \
		}                                                                                                              \
	} while (false)
