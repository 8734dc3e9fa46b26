#pragma once

#include "ReflectError.h"

#include <string>

// Writes Text to Path unless the file already holds exactly that, so that an unchanged
// declaration leaves the generated file's time alone and nothing downstream rebuilds.
// The text goes to a temporary file first and replaces the old file whole.
bool WriteIfChanged(const std::string& Path, const std::string& Text, FReflectError& OutError);

// The whole file, or false when it cannot be read.
bool ReadTextFile(const std::string& Path, std::string& OutText);
