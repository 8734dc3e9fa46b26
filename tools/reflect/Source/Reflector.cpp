/*
 * Turns the header texts of one module into its generated files. Each header is parsed and given
 * its include name, then all are analysed together and printed, with the manifest added as the
 * last file. Work stops at the first failure.
 */
#include "Reflector.h"

#include "Analyzer.h"
#include "Parser.h"

#include <filesystem>
#include <set>

namespace
{
bool MakeIncludeName(const FReflectOptions& Options, FHeaderDef& Header, FReflectError& OutError)
{
	const std::filesystem::path Path = std::filesystem::path(Header.Path).lexically_normal();
	Header.BaseName = Path.stem().string();
	if (Options.IncludeRoots.empty())
	{
		Header.IncludeName = Path.filename().string();
		return true;
	}
	for (const std::string& Root : Options.IncludeRoots)
	{
		// Works on whole path components and without touching the disk: against root
		// "Source/Core", "Source/CoreEx/A.h" gives "../CoreEx/A.h" and is turned down. An empty
		// result means no relative path exists, for example between an absolute and a relative
		// path.
		const std::filesystem::path Relative = Path.lexically_relative(std::filesystem::path(Root).lexically_normal());
		if (!Relative.empty() && *Relative.begin() != "..")
		{
			Header.IncludeName = Relative.generic_string();
			return true;
		}
	}
	OutError = {Header.Path, 0, "header is not inside any include root of module " + Options.Module};
	return false;
}
} // namespace

bool ReflectModule(const FReflectOptions& Options, const std::vector<FHeaderSource>& Headers,
                   const std::vector<FManifest>& Dependencies, FReflectResult& OutResult, FReflectError& OutError)
{
	// The module is rebuilt in place, so a failed run leaves it partly filled, while Files keeps
	// its earlier content until printing is reached.
	FModuleDef& Module = OutResult.Module;
	Module = FModuleDef();
	Module.Name = Options.Module;
	Module.Package = Options.Package;
	Module.ApiMacro = Options.ApiMacro;
	Module.Headers.reserve(Headers.size());
	std::set<std::string> BaseNames;
	for (const FHeaderSource& Source : Headers)
	{
		FHeaderDef Header;
		if (!ParseHeader(Source.Path, Source.Text, Header, OutError) || !MakeIncludeName(Options, Header, OutError))
		{
			return false;
		}
		// Generated files are named after the header alone.
		if (!BaseNames.insert(Header.BaseName).second)
		{
			OutError = {Source.Path, 0,
			            "another header of module " + Options.Module + " has the file name " + Header.BaseName +
			                "; their generated files would collide"};
			return false;
		}
		Module.Headers.push_back(std::move(Header));
	}

	FClassTable Table;
	if (!AnalyzeModule(Module, Dependencies, Table, OutError))
	{
		return false;
	}
	OutResult.Files = PrintModule(Module, Table);
	OutResult.Files.push_back({Module.Name + ".manifest", WriteManifest(MakeManifest(Module, Table))});
	return true;
}
