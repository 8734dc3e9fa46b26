/*
 * Computes the common CRC-32 byte by byte with a table built at compile time.
 */
#include "Crc.h"

#include <array>

namespace
{
constexpr std::array<uint32, 256> MakeTable()
{
	std::array<uint32, 256> Table{};
	for (uint32 Index = 0; Index < 256; ++Index)
	{
		uint32 Value = Index;
		for (int32 Bit = 0; Bit < 8; ++Bit)
		{
			Value = (Value & 1) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
		}
		Table[Index] = Value;
	}
	return Table;
}

constexpr std::array<uint32, 256> Table = MakeTable();
} // namespace

uint32 Crc32(const std::string& Text, uint32 Crc)
{
	// Inverting on entry and exit lets an earlier result be passed in as Crc to continue over
	// further text.
	Crc = ~Crc;
	for (const char C : Text)
	{
		Crc = Table[(Crc ^ static_cast<uint8>(C)) & 0xFF] ^ (Crc >> 8);
	}
	return ~Crc;
}
