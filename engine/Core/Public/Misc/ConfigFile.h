#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/ConfigSection.h"

#include <unordered_map>

// Case-insensitive hashing and comparison of section and file names, usable with a plain view
// so that a lookup needs no string of its own.
struct CORE_API FConfigNameHash
{
	using is_transparent = void;
	SIZE_T operator()(FStringView Name) const;
};

struct CORE_API FConfigNameEqual
{
	using is_transparent = void;
	bool operator()(FStringView A, FStringView B) const { return EqualsIgnoreCase(A, B); }
};

// One configuration, made of the layers of ini text applied to it in turn (the engine's base
// file, then the project's default file). Section names compare ignoring letter case.
class CORE_API FConfigFile
{
public:
	const FConfigSection* FindSection(FStringView SectionName) const;
	FConfigSection* FindSection(FStringView SectionName);
	FConfigSection& FindOrAddSection(FStringView SectionName);

	// Applies the lines of an ini text on top of what the file holds; the rules are in
	// engine/Core/CONFIG.md.
	void ProcessInputFileContents(FStringView Contents);

	// Reads the ini file at Path (a relative path is taken from the executable's folder) through
	// the file layer's text loader and applies it. A missing file is no error and changes nothing; false with OutError
	// when a file is there but cannot be read.
	bool Combine(const FString& Path, FString& OutError);

	int32 NumSections() const { return static_cast<int32>(Sections.size()); }

private:
	std::unordered_map<FString, FConfigSection, FConfigNameHash, FConfigNameEqual> Sections;
};
