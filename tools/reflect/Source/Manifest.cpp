/*
 * Writes the class list of a module as text and reads it back for dependent modules. Both sides
 * separate fields by white space, so each field must be one non-empty word. Reading is strict:
 * apart from blank and '#' lines, each line must be a complete module or class line, with the
 * single module line before the classes.
 */
#include "Manifest.h"

#include <cstdio>
#include <sstream>

std::string WriteManifest(const FManifest& Manifest)
{
	std::string Text =
	    "# Reflected classes of the module " + Manifest.Module + ", for the modules that depend on it.\n";
	Text += "module " + Manifest.Module + " " + Manifest.Package + " " + Manifest.ApiMacro + "\n";
	for (const FClassInfo& Class : Manifest.Classes)
	{
		// Holds "0x", eight digits and the terminator, 11 characters in total.
		char Flags[16];
		std::snprintf(Flags, sizeof(Flags), "0x%08X", static_cast<uint32>(Class.RecordFlags));
		Text += "class " + Class.Name + " " + Class.SuperName + " " + Flags + " " + Class.ConfigName + "\n";
	}
	return Text;
}

bool ReadManifest(const std::string& File, const std::string& Text, FManifest& OutManifest, FReflectError& OutError)
{
	OutManifest = FManifest();
	std::istringstream Lines(Text);
	std::string Line;
	int32 LineNumber = 0;
	bool bHasModule = false;
	while (std::getline(Lines, Line))
	{
		++LineNumber;
		std::istringstream Words(Line);
		std::string Keyword;
		if (!(Words >> Keyword) || Keyword[0] == '#')
		{
			continue;
		}
		std::string Extra;
		// Reading one more word must fail, which catches surplus fields. A second module line
		// skips this branch and ends as malformed.
		if (Keyword == "module" && !bHasModule &&
		    (Words >> OutManifest.Module >> OutManifest.Package >> OutManifest.ApiMacro) && !(Words >> Extra))
		{
			bHasModule = true;
			continue;
		}
		FClassInfo Class;
		std::string Flags;
		if (Keyword == "class" && bHasModule && (Words >> Class.Name >> Class.SuperName >> Flags >> Class.ConfigName) &&
		    !(Words >> Extra) && Flags.size() == 10 && Flags.compare(0, 2, "0x") == 0 &&
		    Flags.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos)
		{
			// The checks above leave exactly eight hex digits, so the conversion can neither fail
			// to parse nor overflow: "0x00000081" gives 129.
			Class.RecordFlags = static_cast<EClassFlags>(std::stoul(Flags, nullptr, 16));
			OutManifest.Classes.push_back(std::move(Class));
			continue;
		}
		OutError = {File, LineNumber, "malformed manifest line"};
		return false;
	}
	if (!bHasModule)
	{
		OutError = {File, 0, "manifest names no module"};
		return false;
	}
	return true;
}
