#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct FChildResult
{
	int ExitCode = -1;
	std::string Out;
	std::string Err;
};

// Runs Program with Arguments, Input as its standard input (a file, not a terminal) and its
// output captured. Scratch is a folder for the captured streams.
FChildResult RunChild(const std::string& Program, const std::vector<std::string>& Arguments, const std::string& Input,
                      const std::filesystem::path& Scratch);

// The same with a pseudo-terminal as standard input, fed Input.
FChildResult RunChildOnTerminal(const std::string& Program, const std::vector<std::string>& Arguments,
                                const std::string& Input, const std::filesystem::path& Scratch);
