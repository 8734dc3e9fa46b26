#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

enum class ETextFileEncoding : uint8
{
	Utf8,
	Utf16LittleEndian,
	Utf16BigEndian,
};

// The bytes of a text file as 16-bit characters. UTF-16 (by its byte-order mark, in files of even
// size) is copied unit for unit. UTF-8 (any other file, a leading EF BB BF dropped) is decoded
// with "?" for what is malformed:
// - a stray continuation byte, or a lead byte that announces more bytes than there are: one "?"
//   for that byte, decoding goes on at the next one;
// - a lead byte whose sequence is cut short by a byte outside 80-BF: one "?", decoding goes on at
//   that byte (E2 82 41 gives "?A");
// - a complete sequence that is overlong, a surrogate's form, U+FFFE, U+FFFF, above U+10FFFF, or
//   five or six bytes long: one "?" for the whole sequence.
// Every character comes from at least one byte of the data, so the text is never longer than the
// byte count.
struct CORE_API FTextDecoding
{
	// The encoding of a file of TotalSize bytes that starts with Head (at least the first three
	// bytes, or all of a shorter file), and how many marker bytes it starts with.
	static ETextFileEncoding DetectEncoding(const uint8* Head, int64 TotalSize, int32& OutMarkerSize);

	// Most characters that Count bytes after the marker decode to.
	static int64 MaxDecodedLength(ETextFileEncoding Encoding, int64 Count);

	// Decodes UTF-8 into Out, which has room for Count characters; returns how many it wrote and
	// sets OutConsumed. Unless bFinal, it stops in front of a sequence that the following bytes
	// may complete (at most five bytes are left): decode those again ahead of the next bytes.
	static SIZE_T DecodeUtf8(const uint8* Bytes, SIZE_T Count, TCHAR* Out, bool bFinal, SIZE_T& OutConsumed);

	// Count / 2 characters from pairs of bytes, unchecked (an unpaired surrogate stays).
	static SIZE_T DecodeUtf16(const uint8* Bytes, SIZE_T Count, bool bBigEndian, TCHAR* Out);

	// A whole file's bytes (fewer than 2 GiB), marker included, replacing Result's content.
	static void BytesToString(const uint8* Bytes, SIZE_T Count, FString& Result);
};
