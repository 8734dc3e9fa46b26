/*
 * Checks how FName maps text to indices in a table shared by the whole process: case is ignored,
 * the first spelling is kept, and find-only lookups add nothing. The last test creates the same
 * names from several threads at once and compares the indices they got. Tests that need a name to
 * be new use text unlikely to occur elsewhere.
 */
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

TEST(Name, KeepsFirstSpellingAndIgnoresCaseOnLookup)
{
	// This text must not be in the table yet, since the spelling given here is the one expected
	// back from Second.
	const FName First(TEXT("MixedCaseName_Probe"));
	const FName Second(TEXT("mixedcasename_PROBE"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First.GetComparisonIndex(), Second.GetComparisonIndex());
	EXPECT_EQ(Second.ToString().View(), FStringView(u"MixedCaseName_Probe"));
}

TEST(Name, FindModeDoesNotAdd)
{
	const int32 Before = FName::GetNameTableSize();
	EXPECT_TRUE(FName(TEXT("NeverAddedAnywhere_123"), FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNameTableSize(), Before);
	const FName Added("NowAdded_123");
	EXPECT_EQ(FName(TEXT("nowadded_123"), FNAME_Find), Added);
}

TEST(Name, NoneAndEmptyAreIndexZero)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_FALSE(FName(TEXT("Something")).IsNone());
}

TEST(Name, AnsiAndWideTextGiveTheSameName)
{
	EXPECT_EQ(FName("Jump"), FName(TEXT("JUMP")));
}

TEST(Name, ThreadsCreatingTheSameNamesAgreeOnTheirIndices)
{
	constexpr int32 ThreadCount = 8;
	constexpr int32 NamesPerThread = 4000;
	std::vector<std::vector<int32>> Seen(ThreadCount, std::vector<int32>(NamesPerThread));
	std::vector<std::thread> Threads;
	for (int32 Thread = 0; Thread < ThreadCount; ++Thread)
	{
		Threads.emplace_back(
		    [&Seen, Thread]
		    {
			    // 7 and 4000 share no factor, so each thread reaches every name exactly once:
			    // thread 0 goes 0, 7, 14 and thread 1 goes 131, 138, 145.
			    for (int32 Index = 0; Index < NamesPerThread; ++Index)
			    {
				    // Each thread walks the names in its own order and spelling.
				    const int32 Which = (Index * 7 + Thread * 131) % NamesPerThread;
				    std::string Text = "ThreadedName_" + std::to_string(Which);
				    if (Thread % 2)
				    {
					    for (char& C : Text)
					    {
						    C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
					    }
				    }
				    // Each thread writes to its own row, so the results need no lock.
				    Seen[Thread][Which] = FName(Text.c_str()).GetComparisonIndex();
			    }
		    });
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	std::set<int32> Distinct;
	for (int32 Index = 0; Index < NamesPerThread; ++Index)
	{
		for (int32 Thread = 1; Thread < ThreadCount; ++Thread)
		{
			ASSERT_EQ(Seen[Thread][Index], Seen[0][Index]) << "name " << Index;
		}
		Distinct.insert(Seen[0][Index]);
	}
	// Agreement alone would also hold if different names shared an index; the count rules that
	// out.
	EXPECT_EQ(Distinct.size(), static_cast<size_t>(NamesPerThread));
}
