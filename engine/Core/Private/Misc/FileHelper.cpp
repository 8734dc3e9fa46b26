#include "Misc/FileHelper.h"

#include "Misc/TextDecoding.h"
#include "Misc/TextEncoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
// Bytes are read and decoded a block at a time, straight into the result's storage, so a load
// needs the text's memory and one block more.
constexpr int64 ReadBlockSize = 256 * 1024;
// What a block may leave over of a UTF-8 sequence it cuts.
constexpr int64 MaxCarry = 5;
// Characters encoded per write when the text has to be converted.
constexpr SIZE_T EncodeBlockSize = 64 * 1024;

bool LoadText(FArchive& Reader, int64 Size, FString& Result)
{
	std::unique_ptr<uint8[]> Buffer(new uint8[std::min(Size, ReadBlockSize) + MaxCarry]);
	const int64 First = std::min(Size, ReadBlockSize);
	Reader.Serialize(Buffer.get(), First);
	if (Reader.IsError())
	{
		return false;
	}
	int32 MarkerSize = 0;
	const ETextFileEncoding Encoding = FTextDecoding::DetectEncoding(Buffer.get(), Size, MarkerSize);
	const int64 Capacity = FTextDecoding::MaxDecodedLength(Encoding, Size - MarkerSize);

	FString Text;
	TCHAR* const Out = Text.GetBufferForOverwrite(static_cast<int32>(Capacity));
	SIZE_T Written = 0;
	const uint8* Pending = Buffer.get() + MarkerSize;
	SIZE_T PendingCount = static_cast<SIZE_T>(First - MarkerSize);
	int64 Remaining = Size - First;
	for (;;)
	{
		const bool bFinal = Remaining == 0;
		SIZE_T Carry = 0;
		if (PendingCount > 0 && Encoding == ETextFileEncoding::Utf8)
		{
			SIZE_T Consumed = 0;
			Written += FTextDecoding::DecodeUtf8(Pending, PendingCount, Out + Written, bFinal, Consumed);
			Carry = PendingCount - Consumed;
			std::memmove(Buffer.get(), Pending + Consumed, Carry);
		}
		else if (PendingCount > 0)
		{
			// Blocks are of even size, so no unit is cut.
			Written += FTextDecoding::DecodeUtf16(Pending, PendingCount, Encoding == ETextFileEncoding::Utf16BigEndian,
			                                      Out + Written);
		}
		if (bFinal)
		{
			break;
		}
		const int64 Next = std::min(Remaining, ReadBlockSize);
		Reader.Serialize(Buffer.get() + Carry, Next);
		if (Reader.IsError())
		{
			return false;
		}
		Pending = Buffer.get();
		PendingCount = Carry + static_cast<SIZE_T>(Next);
		Remaining -= Next;
	}
	if (!Reader.Close())
	{
		return false;
	}
	Text.SetLength(static_cast<int32>(Written));
	Result = std::move(Text);
	return true;
}

// The writer takes the bytes without changing them; Serialize serves both directions.
void Write(FArchive& Writer, const void* Data, SIZE_T Count)
{
	Writer.Serialize(const_cast<void*>(Data), static_cast<int64>(Count));
}

void WriteAnsi(FArchive& Writer, FStringView String)
{
	std::unique_ptr<uint8[]> Block(new uint8[std::min(String.size(), EncodeBlockSize)]);
	for (SIZE_T Start = 0; Start < String.size() && !Writer.IsError(); Start += EncodeBlockSize)
	{
		const SIZE_T Count = std::min(String.size() - Start, EncodeBlockSize);
		FTextEncoding::ToAnsi(String.data() + Start, Count, Block.get());
		Write(Writer, Block.get(), Count);
	}
}

void WriteUtf8(FArchive& Writer, FStringView String)
{
	std::unique_ptr<uint8[]> Block(new uint8[3 * EncodeBlockSize]);
	SIZE_T Start = 0;
	while (Start < String.size() && !Writer.IsError())
	{
		SIZE_T Count = std::min(String.size() - Start, EncodeBlockSize);
		// Keep a surrogate pair together.
		const TCHAR Last = String[Start + Count - 1];
		if (Start + Count < String.size() && Last >= 0xD800 && Last <= 0xDBFF)
		{
			--Count;
		}
		Write(Writer, Block.get(), FTextEncoding::ToUtf8(String.data() + Start, Count, Block.get()));
		Start += Count;
	}
}

static_assert(std::endian::native == std::endian::little, "UTF-16 files are written straight from the string");

void WriteUtf16LittleEndian(FArchive& Writer, FStringView String)
{
	Write(Writer, String.data(), String.size() * sizeof(TCHAR));
}
} // namespace

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags)
{
	std::unique_ptr<FArchive> Reader(IFileManager::Get().CreateFileReader(Filename));
	if (!Reader)
	{
		return false;
	}
	// Sizes are counted in a signed 32-bit value.
	const int64 Size = Reader->TotalSize();
	if (Size < 0 || Size > INT32_MAX)
	{
		return false;
	}
	if (Size == 0)
	{
		Result.Empty();
		return true;
	}
	return LoadText(*Reader, Size, Result);
}

bool FFileHelper::SaveStringToFile(FStringView String, const TCHAR* Filename, EEncodingOptions EncodingOptions,
                                   IFileManager* FileManager, uint32 WriteFlags)
{
	std::unique_ptr<FArchive> Writer(FileManager ? FileManager->CreateFileWriter(Filename, WriteFlags) : nullptr);
	if (!Writer)
	{
		return false;
	}
	if (String.empty())
	{
		return Writer->Close();
	}
	if (EncodingOptions == EEncodingOptions::AutoDetect)
	{
		EncodingOptions = FTextEncoding::IsAscii(String.data(), String.size()) ? EEncodingOptions::ForceAnsi
		                                                                       : EEncodingOptions::ForceUnicode;
	}
	static constexpr uint8 Utf16Marker[] = {0xFF, 0xFE};
	static constexpr uint8 Utf8Marker[] = {0xEF, 0xBB, 0xBF};
	switch (EncodingOptions)
	{
		case EEncodingOptions::ForceUnicode:
			Write(*Writer, Utf16Marker, sizeof(Utf16Marker));
			WriteUtf16LittleEndian(*Writer, String);
			break;
		case EEncodingOptions::ForceUTF8:
			Write(*Writer, Utf8Marker, sizeof(Utf8Marker));
			WriteUtf8(*Writer, String);
			break;
		case EEncodingOptions::ForceUTF8WithoutBOM:
			WriteUtf8(*Writer, String);
			break;
		default:
			WriteAnsi(*Writer, String);
			break;
	}
	return Writer->Close();
}
