// The project file reader on arbitrary text: a descriptor with a supported version and named
// modules, or a refusal that says why; never an exception or a crash.
#include "FuzzCheck.h"
#include "ProjectDescriptor.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FProjectDescriptor Descriptor;
	FString Error;
	if (!Descriptor.Read(std::string(reinterpret_cast<const char*>(Data), Size), Error))
	{
		FUZZ_CHECK(!Error.IsEmpty(), "a refused project file without a reason");
		return 0;
	}
	FUZZ_CHECK(Descriptor.FileVersion >= 1 && Descriptor.FileVersion <= 3, "a project file of an unsupported version");
	for (const FModuleDescriptor& Module : Descriptor.Modules)
	{
		FUZZ_CHECK(!Module.Name.IsEmpty(), "a module without a name");
	}
	return 0;
}
