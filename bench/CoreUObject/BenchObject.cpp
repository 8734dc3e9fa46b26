/*
 * Gives Ping a visible effect, a count of its calls.
 */
#include "BenchObject.h"

void UBenchObject::Ping()
{
	++Pings;
}
