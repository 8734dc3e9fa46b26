#pragma once

#include "CoreTypes.h"

// 16-bit characters to the bytes of a text file.
struct CORE_API FTextEncoding
{
	// True when no character is above 0x7F.
	static bool IsAscii(const TCHAR* Text, SIZE_T Count);

	// One byte per character; characters above 0x7F become "?".
	static void ToAnsi(const TCHAR* Text, SIZE_T Count, uint8* Out);

	// UTF-8 into Out, which has room for 3 * Count bytes; returns the bytes written. An unpaired
	// surrogate becomes "?", so keep a pair within one call.
	static SIZE_T ToUtf8(const TCHAR* Text, SIZE_T Count, uint8* Out);
};
