#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace
{
constexpr int32 ThreadCount = 8;
constexpr int32 NameCount = 2'000'000;

// Name Index as the given thread spells it: even threads in upper case, odd ones in lower case,
// so that racing adds of one name differ in spelling.
FStringView SpellName(int32 Thread, int32 Index, TCHAR (&Buffer)[32])
{
	char Ascii[32];
	const int Length = std::snprintf(Ascii, sizeof(Ascii), Thread % 2 == 0 ? "SOAKNAME_%07d" : "soakname_%07d", Index);
	std::copy(Ascii, Ascii + Length, Buffer);
	return FStringView(Buffer, static_cast<SIZE_T>(Length));
}

// Each thread adds every name, then finds it again and reads its text. Threads 2k and 2k+1 walk
// the names in the same order from the same start, so they race on every add; the pairs start a
// quarter apart, so each pair also finds what the others added.
void AddAndFindAll(int32 Thread, std::vector<int32>& OutIndices, int32& OutFailures)
{
	OutIndices.assign(NameCount, 0);
	const int32 Start = (Thread / 2) * (NameCount / (ThreadCount / 2));
	TCHAR Buffer[32];
	TCHAR OtherBuffer[32];
	for (int32 Step = 0; Step < NameCount; ++Step)
	{
		const int32 Index = (Start + Step) % NameCount;
		const FStringView Text = SpellName(Thread, Index, Buffer);
		const FName Added(Text);
		const FName Found(SpellName(Thread + 1, Index, OtherBuffer), FNAME_Find);
		if (Added.IsNone() || Found != Added || !EqualsIgnoreCase(Added.GetPlainView(), Text))
		{
			++OutFailures;
		}
		OutIndices[Index] = Added.GetComparisonIndex();
	}
}
} // namespace

TEST(NameSoak, EightThreadsAgreeOnOneEntryPerName)
{
	const int32 SizeBefore = FName::GetNameTableSize();
	std::vector<std::vector<int32>> Indices(ThreadCount);
	std::vector<int32> Failures(ThreadCount, 0);
	std::vector<std::thread> Threads;
	for (int32 Thread = 0; Thread < ThreadCount; ++Thread)
	{
		Threads.emplace_back(AddAndFindAll, Thread, std::ref(Indices[Thread]), std::ref(Failures[Thread]));
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}

	for (int32 Thread = 0; Thread < ThreadCount; ++Thread)
	{
		EXPECT_EQ(Failures[Thread], 0) << "thread " << Thread << " lost a name it had just added";
		EXPECT_TRUE(Indices[Thread] == Indices[0]) << "thread " << Thread << " saw another index for a name";
	}
	EXPECT_EQ(FName::GetNameTableSize() - SizeBefore, NameCount) << "a name was entered twice or not at all";
	std::vector<int32> Sorted = Indices[0];
	std::sort(Sorted.begin(), Sorted.end());
	EXPECT_EQ(std::adjacent_find(Sorted.begin(), Sorted.end()), Sorted.end()) << "two names share an index";
	EXPECT_GE(Sorted.front(), SizeBefore);
}
