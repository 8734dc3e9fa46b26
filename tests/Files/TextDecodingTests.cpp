/*
 * Checks how the bytes of a file become text: which encoding is chosen, how UTF-8 is decoded and
 * what malformed input turns into. One table is used twice, for loading real files and for
 * decoding in two pieces at every possible split. Random bytes and a file of 3 MiB then test the
 * same agreement between piecewise and whole decoding on input that no table lists.
 */
#include "FilesTestSupport.h"
#include "Misc/FileHelper.h"
#include "Misc/TextDecoding.h"

#include <random>

namespace
{
struct FDecodeCase
{
	const char* Name;
	FBytes Bytes;
	std::u16string Text;
};

void PrintTo(const FDecodeCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

const FDecodeCase DecodeCases[] = {
    {"Empty", {}, u""},
    {"Ascii", {0x41, 0x42}, u"AB"},
    {"Utf16LittleEndian", {0xFF, 0xFE, 0x41, 0x00, 0x42, 0x00}, u"AB"},
    {"Utf16BigEndian", {0xFE, 0xFF, 0x00, 0x41}, u"A"},
    {"Utf16KeepsUnpairedSurrogate",
     {0xFF, 0xFE, 0x00, 0xD8, 0x41, 0x00},
     u"\xD800"
     u"A"},
    {"Utf8Marker", {0xEF, 0xBB, 0xBF, 0x41}, u"A"},
    {"Utf8MarkerOnlyOnce", {0xEF, 0xBB, 0xBF, 0xEF, 0xBB, 0xBF}, u"\uFEFF"},
    {"Utf16LittleEndianMarkerAlone", {0xFF, 0xFE}, u""},
    {"Utf16BigEndianMarkerAlone", {0xFE, 0xFF}, u""},
    {"Utf8MarkerAlone", {0xEF, 0xBB, 0xBF}, u""},
    {"OddSizeAfterUtf16MarkerIsUtf8", {0xFF, 0xFE, 0x41, 0x42, 0x43, 0x44, 0x45}, u"??ABCDE"},
    {"ShortOddSizeAfterUtf16Marker", {0xFF, 0xFE, 0x41}, u"??A"},
    {"TwoBytes", {0x63, 0x61, 0xC3, 0xA9}, u"ca\u00E9"},
    {"ThreeBytes", {0xE2, 0x82, 0xAC}, u"\u20AC"},
    {"FourBytesAsSurrogatePair", {0xF0, 0x9F, 0x98, 0x80}, u"\U0001F600"},
    {"HighestCodePoint", {0xF4, 0x8F, 0xBF, 0xBF}, u"\U0010FFFF"},
    {"BelowSurrogates", {0xED, 0x9F, 0xBF}, u"\uD7FF"},
    {"ReplacementCharacterIsValid", {0xEF, 0xBF, 0xBD}, u"\uFFFD"},
    {"EightBitText", {0x61, 0xE9, 0x62, 0x63}, u"a?bc"},
    {"FormOfFFFF", {0xEF, 0xBF, 0xBF}, u"?"},
    {"FormOfFFFE", {0xEF, 0xBF, 0xBE}, u"?"},
    {"StrayContinuation", {0x80, 0x41, 0xBF}, u"?A?"},
    {"CutShortGoesOnAtTheByte", {0xE2, 0x82, 0x41}, u"?A"},
    {"CutShortAfterLead", {0xC3, 0x41, 0x42}, u"?AB"},
    {"CutShortFourBytes", {0xF0, 0x9F, 0x41, 0x42}, u"?AB"},
    {"LeadBeyondEnd", {0x41, 0xE2, 0x82}, u"A??"},
    {"FourByteLeadBeyondEnd", {0xF0, 0x9F, 0x98}, u"???"},
    {"LoneLead", {0xC3}, u"?"},
    {"LoneFF", {0xFF}, u"?"},
    {"OverlongTwoBytes", {0xC0, 0x80, 0x41}, u"?A"},
    {"OverlongThreeBytes", {0xE0, 0x80, 0xAF}, u"?"},
    {"OverlongFourBytes", {0xF0, 0x80, 0x80, 0xAF}, u"?"},
    {"SurrogateForm", {0xED, 0xA0, 0x80, 0x41}, u"?A"},
    {"AboveHighestCodePoint", {0xF4, 0x90, 0x80, 0x80}, u"?"},
    {"FiveBytes", {0xF8, 0x88, 0x80, 0x80, 0x80, 0x41}, u"?A"},
    {"SixBytes", {0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}, u"?"},
    {"NonAsciiInsideAsciiBlock", BytesOf("0123456789abcdef\xC3\xA9ghijklmnopqrstuvwxyz0123456789"),
     u"0123456789abcdef\u00E9ghijklmnopqrstuvwxyz0123456789"},
    {"MalformedAfterAsciiBlock", BytesOf("0123456789abcdefghijklmnopq\xE2\x82rstuvwxyz0123456789"),
     u"0123456789abcdefghijklmnopq?rstuvwxyz0123456789"},
};

class FLoadDecodingTest : public FFilesTest, public testing::WithParamInterface<FDecodeCase>
{
};

TEST_P(FLoadDecodingTest, LoadsAsText)
{
	WriteBytes(NativePath("fixture.txt"), GetParam().Bytes);
	// Starts with text, so the rows that expect an empty string also prove that the old content
	// was replaced.
	FString Result(TEXT("previous"));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Result, *PathOf("fixture.txt")));
	EXPECT_EQ(std::u16string(Result.View()), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, FLoadDecodingTest, testing::ValuesIn(DecodeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Only UTF-8 without a marker goes through the block decoder unchanged: markers are the loader's.
bool IsPlainUtf8(const FBytes& Bytes)
{
	int32 MarkerSize = 0;
	// Marked and plain UTF-8 report the same encoding and differ only in the marker's size, so
	// both conditions are needed.
	return FTextDecoding::DetectEncoding(Bytes.data(), static_cast<int64>(Bytes.size()), MarkerSize) ==
	           ETextFileEncoding::Utf8 &&
	       MarkerSize == 0;
}

// Decoding in two pieces, as the loader does block by block, with the piece boundary anywhere.
std::u16string DecodeInTwoPieces(const FBytes& Bytes, SIZE_T Split)
{
	// One unit per byte is enough room: four bytes of valid UTF-8 give two units, and a malformed
	// byte gives one at most.
	std::u16string Out(Bytes.size(), u'\0');
	SIZE_T Consumed = 0;
	// With false for the last piece, a sequence that is still incomplete at the end is left unread
	// and not turned into question marks. Consumed tells how far the decoder came.
	SIZE_T Written = FTextDecoding::DecodeUtf8(Bytes.data(), Split, Out.data(), false, Consumed);
	// The longest form has six bytes, so at most five of them can be waiting for the rest.
	EXPECT_LE(Split - Consumed, 5u);
	// The unread tail moves to the front of the second piece. With E2 82 AC split at 2, the first
	// call consumes nothing and the second sees all three bytes.
	FBytes Rest(Bytes.begin() + static_cast<std::ptrdiff_t>(Consumed), Bytes.end());
	SIZE_T RestConsumed = 0;
	Written += FTextDecoding::DecodeUtf8(Rest.data(), Rest.size(), Out.data() + Written, true, RestConsumed);
	// The last piece may hold nothing back, so even a broken tail has to be used up.
	EXPECT_EQ(RestConsumed, Rest.size());
	Out.resize(Written);
	return Out;
}

std::u16string DecodeWhole(const FBytes& Bytes)
{
	FString Result;
	FTextDecoding::BytesToString(Bytes.data(), Bytes.size(), Result);
	return std::u16string(Result.View());
}

TEST(FTextDecodingTest, PiecesDecodeAsTheWhole)
{
	for (const FDecodeCase& Case : DecodeCases)
	{
		if (!IsPlainUtf8(Case.Bytes))
		{
			continue;
		}
		// Both ends are included, so the first or the second piece may also be empty.
		for (SIZE_T Split = 0; Split <= Case.Bytes.size(); ++Split)
		{
			EXPECT_EQ(DecodeInTwoPieces(Case.Bytes, Split), Case.Text) << Case.Name << " split at " << Split;
		}
	}
}

TEST(FTextDecodingTest, ArbitraryBytesDecodeAlikeInPiecesAndNeverGrow)
{
	std::mt19937 Random(1234);
	// Mostly the bytes that make and break sequences, some ASCII runs between them.
	const uint8 Interesting[] = {0x41, 0x7F, 0x80, 0x9F, 0xBF, 0xC0, 0xC3, 0xDF, 0xE0, 0xE2, 0xED,
	                             0xEF, 0xF0, 0xF4, 0xF5, 0xF8, 0xFC, 0xFE, 0xFF, 0xA9, 0xBB};
	for (int Round = 0; Round < 2000; ++Round)
	{
		FBytes Bytes(Random() % 48);
		for (uint8& Byte : Bytes)
		{
			// About one byte in four is fully random and the others come from the list, which
			// makes near-valid sequences far more frequent than pure chance would.
			Byte = Random() % 4 == 0 ? static_cast<uint8>(Random()) : Interesting[Random() % std::size(Interesting)];
		}
		const std::u16string Whole = DecodeWhole(Bytes);
		// This limit holds for marked input too, so it is checked before such input is skipped.
		ASSERT_LE(Whole.size(), Bytes.size());
		if (!IsPlainUtf8(Bytes))
		{
			continue;
		}
		// Adding 1 allows a split at the very end and avoids a division by zero when there are no
		// bytes.
		const SIZE_T Split = Random() % (Bytes.size() + 1);
		ASSERT_EQ(DecodeInTwoPieces(Bytes, Split), Whole) << "split at " << Split;
	}
}

TEST_F(FFilesTest, LargeFileDecodesAcrossReadBlocks)
{
	// Valid text of every sequence length, large enough to cross several of the loader's blocks,
	// so that sequences are cut by the block boundaries.
	std::mt19937 Random(99);
	std::string Utf8;
	while (Utf8.size() < 3 * 1024 * 1024)
	{
		const char* const Pieces[] = {"a", "bc ", "\xC3\xA9", "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"};
		// The pieces are 1 to 4 bytes long and come in random order, so sequences do not line up
		// with block sizes.
		Utf8 += Pieces[Random() % std::size(Pieces)];
	}
	WriteBytes(NativePath("large.txt"), BytesOf(Utf8));
	FString Result;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Result, *PathOf("large.txt")));
	// The expected text is converted from the whole string in one call, with no file blocks
	// involved.
	EXPECT_TRUE(Result.Equals(FString::FromUtf8(Utf8).View()));
}
} // namespace
