#pragma once

#include "Definitions.h"
#include "ReflectError.h"

#include <string>

// Reads the reflected classes of one header into OutHeader.Classes. Only the forms this code base
// declares are understood; members without a marker are skipped by bracket matching, and any
// reflected declaration outside those forms is an error at its line.
bool ParseHeader(const std::string& Path, const std::string& Text, FHeaderDef& OutHeader, FReflectError& OutError);
