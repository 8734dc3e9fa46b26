#include "UObject/CompiledInDefer.h"

#include <gtest/gtest.h>

namespace
{
// Starts the object system once for the whole test program, as the engine's pre-init does.
class FObjectSystemEnvironment : public testing::Environment
{
public:
	void SetUp() override
	{
		InitUObject();
		ProcessNewlyLoadedUObjects();
	}
};

const testing::Environment* const ObjectSystem = testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment);
} // namespace
