// The reflection generator on arbitrary header text, against the engine's test headers: either
// generated files or one clean error at a line of the text, never a crash or a hang (libFuzzer's
// -timeout catches the hang).
#include "FuzzCheck.h"
#include "Reflector.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Filled once with the engine module's manifest during initialization, then only read: every
// fuzzed header is reflected against this same list.
std::vector<FManifest> Dependencies;

std::vector<FHeaderSource> ReadHeaders(const std::filesystem::path& Folder)
{
	std::vector<FHeaderSource> Headers;
	for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder))
	{
		if (Entry.path().extension() == ".h")
		{
			std::ifstream File(Entry.path(), std::ios::binary);
			Headers.push_back({Entry.path().string(), std::string(std::istreambuf_iterator<char>(File), {})});
		}
	}
	// Directory iteration comes in no specified order, so sorting by path hands the generator the
	// same sequence on every run.
	std::sort(Headers.begin(), Headers.end(),
	          [](const FHeaderSource& A, const FHeaderSource& B) { return A.Path < B.Path; });
	return Headers;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	FReflectResult Engine;
	FReflectError Error;
	const FReflectOptions Options{"Engine", "/Script/Engine", "ENGINE_API", {KORVEL_REFLECT_ENGINE_HEADERS}};
	FUZZ_CHECK(ReflectModule(Options, ReadHeaders(KORVEL_REFLECT_ENGINE_HEADERS), {}, Engine, Error),
	           "the engine's test headers do not reflect");
	// The manifest is picked out of the generated files and parsed back from its text, so the
	// fuzzed module depends on the written form rather than on the generator's in-memory result.
	const auto Manifest = std::find_if(Engine.Files.begin(), Engine.Files.end(),
	                                   [](const FGeneratedFile& File) { return File.Name == "Engine.manifest"; });
	FUZZ_CHECK(Manifest != Engine.Files.end(), "the engine module has no manifest");
	FManifest Read;
	FUZZ_CHECK(ReadManifest(Manifest->Name, Manifest->Text, Read, Error), "the engine's manifest does not read back");
	Dependencies.push_back(std::move(Read));
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// Built from pointer and length, so zero bytes inside the input stay part of the header text.
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	FReflectResult Result;
	FReflectError Error;
	if (ReflectModule({"Fuzz", "/Script/Fuzz", "FUZZ_API", {}}, {{"Fuzz.h", Text}}, Dependencies, Result, Error))
	{
		FUZZ_CHECK(!Result.Files.empty(), "a module reflected into no files");
		return 0;
	}
	// A text has one more line than it has newlines: "a\nb" counts as 2, and an empty text as 1.
	const int32 Lines = static_cast<int32>(std::count(Text.begin(), Text.end(), '\n')) + 1;
	FUZZ_CHECK(Error.File == "Fuzz.h", "an error outside the header");
	FUZZ_CHECK(!Error.Message.empty(), "an error without a message");
	FUZZ_CHECK(Error.Line >= 0 && Error.Line <= Lines, "an error at a line the header does not have");
	return 0;
}
