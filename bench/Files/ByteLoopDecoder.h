#pragma once

#include "CoreTypes.h"

// FTextDecoding::DecodeUtf8 of a whole buffer, character by character throughout.
SIZE_T DecodeUtf8ByteLoop(const uint8* Bytes, SIZE_T Count, TCHAR* Out);
