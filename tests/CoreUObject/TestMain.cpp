#include "CoreUObject.h"

#include <gtest/gtest.h>

namespace
{
// Starts the object system once, before the first test (and not when tests are only listed).
class FObjectSystemEnvironment : public testing::Environment
{
public:
	void SetUp() override
	{
		InitUObject();
		ProcessNewlyLoadedUObjects();
		GIsInitialLoad = false;
	}
};
} // namespace

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment());
	return RUN_ALL_TESTS();
}
