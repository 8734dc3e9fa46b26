/*
 * Checks FString's termination, comparison, UTF-8 conversion, slicing and direct buffer access.
 * Lengths and positions count UTF-16 units, not characters or bytes.
 */
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

TEST(String, EmptyStringIsTerminatedAndOwnsNothing)
{
	const FString Empty;
	EXPECT_EQ(Empty.Len(), 0);
	ASSERT_NE(*Empty, nullptr);
	EXPECT_EQ((*Empty)[0], 0);
}

TEST(String, EqualityIgnoresCaseButEqualsCanBeStrict)
{
	const FString Text(TEXT("Falling_Shape"));
	EXPECT_TRUE(Text == TEXT("falling_shape"));
	EXPECT_FALSE(Text.Equals(TEXT("falling_shape")));
	EXPECT_TRUE(Text.Equals(TEXT("falling_shape"), ESearchCase::IgnoreCase));
}

TEST(String, Utf8RoundTripKeepsSurrogatePairs)
{
	// Eleven characters' worth of escapes shrink to six units: c, a, U+00E9 from two bytes, a
	// space, and U+1F600 from four bytes as the pair D83D DE00.
	const FString Text = FString::FromUtf8("ca\xC3\xA9 \xF0\x9F\x98\x80");
	ASSERT_EQ(Text.Len(), 6);
	EXPECT_EQ(Text[2], 0x00E9);
	EXPECT_EQ(Text[4], 0xD83D);
	EXPECT_EQ(Text[5], 0xDE00);
	EXPECT_EQ(Text.ToUtf8(), "ca\xC3\xA9 \xF0\x9F\x98\x80");
}

TEST(String, AppendAndSlice)
{
	FString Text(TEXT("Saved/"));
	Text += TEXT("notes.txt");
	EXPECT_EQ(Text.View(), FStringView(u"Saved/notes.txt"));
	EXPECT_EQ(Text.Left(5).View(), FStringView(u"Saved"));
	EXPECT_EQ(Text.RightChop(6).View(), FStringView(u"notes.txt"));
	EXPECT_EQ(Text.Find(TEXT("NOTES")), 6);
	EXPECT_TRUE(Text.EndsWith(TEXT(".TXT")));
}

TEST(String, OverwriteBufferThenShrink)
{
	FString Text(TEXT("old content"));
	// Asks for more room than is used; SetLength then sets the real length and puts the terminator
	// after "ab".
	TCHAR* Buffer = Text.GetBufferForOverwrite(4);
	Buffer[0] = u'a';
	Buffer[1] = u'b';
	Text.SetLength(2);
	EXPECT_EQ(Text.View(), FStringView(u"ab"));
	EXPECT_EQ((*Text)[2], 0);
}
