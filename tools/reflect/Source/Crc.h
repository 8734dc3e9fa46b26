#pragma once

#include "CoreTypes.h"

#include <string>

// CRC-32 as zip and PNG compute it (reflected polynomial 0xEDB88320). Pass an earlier result as
// Crc to continue over several pieces of text.
uint32 Crc32(const std::string& Text, uint32 Crc = 0);
