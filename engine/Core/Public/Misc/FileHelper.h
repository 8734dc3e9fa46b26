#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "HAL/FileManager.h"

// How a saved string is written.
enum class EEncodingOptions
{
	// 7-bit text as one byte per character; anything else as FF FE and UTF-16 little-endian.
	AutoDetect,
	// One byte per character, "?" for characters above 0x7F.
	ForceAnsi,
	// FF FE and UTF-16 little-endian.
	ForceUnicode,
	// EF BB BF and UTF-8.
	ForceUTF8,
	ForceUTF8WithoutBOM,
};

// What a load verifies of the file. The file layer keeps no content hashes, so a load verifies
// nothing.
enum class EHashOptions
{
	None = 0,
};

struct CORE_API FFileHelper
{
	// Reads the whole text file into Result (decoding as FTextDecoding does). False when the file
	// cannot be opened, is 2 GiB or larger, or its reading meets an error; Result then keeps what
	// it held. An empty file gives an empty Result and true.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None);

	// Writes String as the whole content of the file, creating the missing folders. True only
	// when all of it reached the file; a save that fails leaves the previous file as it was (a
	// hash-verified file always stays as it is, and the save is false). An empty String leaves an
	// existing, empty file.
	static bool SaveStringToFile(FStringView String, const TCHAR* Filename,
	                             EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
	                             IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
};
