/*
 * Reads whole files and replaces generated ones only when their text differs; both work in binary
 * mode so that the comparison is byte for byte.
 */
#include "OutputWriter.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

bool ReadTextFile(const std::string& Path, std::string& OutText)
{
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		return false;
	}
	std::ostringstream Text;
	Text << File.rdbuf();
	OutText = Text.str();
	return !File.bad();
}

bool WriteIfChanged(const std::string& Path, const std::string& Text, FReflectError& OutError)
{
	std::string Existing;
	if (ReadTextFile(Path, Existing) && Existing == Text)
	{
		return true;
	}
	// A name beside the target keeps the rename within one folder.
	const std::string Temporary = Path + ".tmp";
	{
		std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
		File << Text;
		// Closing flushes the buffer, so a late write error is seen by the test below.
		File.close();
		if (!File)
		{
			OutError = {Path, 0, "cannot write the generated file"};
			return false;
		}
	}
	std::error_code Error;
	std::filesystem::rename(Temporary, Path, Error);
	if (Error)
	{
		std::filesystem::remove(Temporary, Error);
		OutError = {Path, 0, "cannot replace the generated file"};
		return false;
	}
	return true;
}
