/*
 * Command-line front end of the generator: it parses the options, loads manifests and headers into
 * memory, reflects the module once and writes the resulting files to the output folder. The first
 * error ends the run with a message on stderr and exit code 1.
 */
#include "Manifest.h"
#include "OutputWriter.h"
#include "Reflector.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace
{
const char* const Usage = "usage: KorvelReflect --module NAME --package /Script/NAME --api NAME_API --output DIR\n"
                          "                     [--include-root DIR]... [--depends MANIFEST]... HEADER...\n";

struct FCommandLine
{
	FReflectOptions Options;
	std::string OutputDir;
	std::vector<std::string> Manifests;
	std::vector<std::string> Headers;
};

// An argument without a leading "--" is a header; any other takes the next argument as its value.
// So "--api GAME_API Shape.h" sets the macro and adds one header. A repeated single option keeps
// its last value, while include roots and manifests add up.
bool ParseCommandLine(int ArgC, char** ArgV, FCommandLine& Out)
{
	for (int Index = 1; Index < ArgC; ++Index)
	{
		const char* Arg = ArgV[Index];
		if (std::strncmp(Arg, "--", 2) != 0)
		{
			Out.Headers.push_back(Arg);
			continue;
		}
		// Tested before the option's name, so a last argument that starts with "--" fails here
		// whether or not it is known.
		if (Index + 1 >= ArgC)
		{
			return false;
		}
		// Steps over the value, which is taken as it stands even if it begins with "--".
		const std::string Value = ArgV[++Index];
		if (std::strcmp(Arg, "--module") == 0)
		{
			Out.Options.Module = Value;
		}
		else if (std::strcmp(Arg, "--package") == 0)
		{
			Out.Options.Package = Value;
		}
		else if (std::strcmp(Arg, "--api") == 0)
		{
			Out.Options.ApiMacro = Value;
		}
		else if (std::strcmp(Arg, "--output") == 0)
		{
			Out.OutputDir = Value;
		}
		else if (std::strcmp(Arg, "--include-root") == 0)
		{
			Out.Options.IncludeRoots.push_back(Value);
		}
		else if (std::strcmp(Arg, "--depends") == 0)
		{
			Out.Manifests.push_back(Value);
		}
		else
		{
			return false;
		}
	}
	// Only these four are required; an empty header list passes.
	return !Out.Options.Module.empty() && !Out.Options.Package.empty() && !Out.Options.ApiMacro.empty() &&
	       !Out.OutputDir.empty();
}

int Fail(const FReflectError& Error)
{
	std::fprintf(stderr, "%s\n", Error.ToString().c_str());
	return 1;
}

// Everything is read and generated before the first file is written, so that a failing run
// leaves no half-written output behind.
int Run(const FCommandLine& CommandLine)
{
	std::vector<FManifest> Dependencies;
	for (const std::string& Path : CommandLine.Manifests)
	{
		std::string Text;
		if (!ReadTextFile(Path, Text))
		{
			return Fail({Path, 0, "cannot read the manifest"});
		}
		FReflectError Error;
		Dependencies.emplace_back();
		if (!ReadManifest(Path, Text, Dependencies.back(), Error))
		{
			return Fail(Error);
		}
	}
	std::vector<FHeaderSource> Headers;
	for (const std::string& Path : CommandLine.Headers)
	{
		FHeaderSource Header{Path, ""};
		if (!ReadTextFile(Path, Header.Text))
		{
			return Fail({Path, 0, "cannot read the header"});
		}
		Headers.push_back(std::move(Header));
	}

	FReflectResult Result;
	FReflectError Error;
	if (!ReflectModule(CommandLine.Options, Headers, Dependencies, Result, Error))
	{
		return Fail(Error);
	}
	std::error_code DirectoryError;
	// With an error_code this reports failure instead of throwing, and a folder that already
	// exists is no error.
	std::filesystem::create_directories(CommandLine.OutputDir, DirectoryError);
	if (DirectoryError)
	{
		return Fail({CommandLine.OutputDir, 0, "cannot create the output folder"});
	}
	for (const FGeneratedFile& File : Result.Files)
	{
		const std::string Path = (std::filesystem::path(CommandLine.OutputDir) / File.Name).string();
		if (!WriteIfChanged(Path, File.Text, Error))
		{
			return Fail(Error);
		}
	}
	return 0;
}
} // namespace

int main(int ArgC, char** ArgV)
{
	FCommandLine CommandLine;
	if (!ParseCommandLine(ArgC, ArgV, CommandLine))
	{
		std::fputs(Usage, stderr);
		return 1;
	}
	return Run(CommandLine);
}
