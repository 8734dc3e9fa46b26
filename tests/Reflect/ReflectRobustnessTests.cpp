/*
 * Feeds damaged headers to the reflector and checks that each ends either in generated files or in
 * an error placed within the text. Samples supplies the game and engine headers, the first two
 * tests cut or mutate them, the last builds extreme inputs, and ExpectCleanOutcome judges the
 * results one by one.
 */
#include "ReflectTestModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace ReflectTest;

namespace
{
// Any text gives either generated files or one clean error inside the text.
void ExpectCleanOutcome(const std::string& Text)
{
	FReflectResult Result;
	FReflectError Error;
	if (ReflectTestModule({{"Fuzz.h", Text}}, Result, Error))
	{
		EXPECT_FALSE(Result.Files.empty());
		return;
	}
	ASSERT_FALSE(Error.Message.empty()) << Text;
	// Counts the last line, which needs no newline: "a\nb" has one newline and two lines, and an
	// empty text has one line.
	const int32 Lines = static_cast<int32>(std::count(Text.begin(), Text.end(), '\n')) + 1;
	EXPECT_GE(Error.Line, 0);
	EXPECT_LE(Error.Line, Lines) << Error.ToString();
}

std::vector<std::string> Samples()
{
	std::vector<std::string> Texts;
	for (const std::vector<FHeaderSource>& Headers : {GameHeaders(), EngineHeaders()})
	{
		for (const FHeaderSource& Header : Headers)
		{
			Texts.push_back(Header.Text);
		}
	}
	return Texts;
}

TEST(ReflectRobustness, EveryTruncatedHeaderEndsCleanly)
{
	for (const std::string& Text : Samples())
	{
		for (size_t Length = 0; Length <= Text.size(); ++Length)
		{
			ExpectCleanOutcome(Text.substr(0, Length));
		}
	}
}

TEST(ReflectRobustness, MutatedHeadersEndCleanly)
{
	const std::string Alphabet = "{}()[]<>;:,*&=\"'/\\#\n UCLASS UPROPERTY UFUNCTION GENERATED_BODY class public const";
	// The fixed seed, used with plain modulo instead of library distributions, whose results vary
	// by implementation, gives the same mutations in each run.
	std::mt19937 Random(1234);
	for (const std::string& Text : Samples())
	{
		for (int32 Round = 0; Round < 200; ++Round)
		{
			std::string Mutated = Text;
			const int32 Edits = 1 + static_cast<int32>(Random() % 4);
			// Erasing can empty the text, and the modulo by its size below would then divide by
			// zero.
			for (int32 Edit = 0; Edit < Edits && !Mutated.empty(); ++Edit)
			{
				const size_t At = Random() % Mutated.size();
				switch (Random() % 3)
				{
					case 0:
						Mutated.erase(At, 1 + Random() % 8);
						break;
					case 1:
						Mutated.insert(At, 1, Alphabet[Random() % Alphabet.size()]);
						break;
					default:
						Mutated[At] = static_cast<char>(Random() % 256);
						break;
				}
			}
			ExpectCleanOutcome(Mutated);
		}
	}
}

TEST(ReflectRobustness, DeepNestingAndBinaryInputEndCleanly)
{
	ExpectCleanOutcome(std::string(100000, '{'));
	ExpectCleanOutcome("UCLASS()\nclass UDeep : public UObject\n{\n\tGENERATED_BODY()\n\tvoid F() " +
	                   std::string(50000, '{') + std::string(50000, '}') + "\n};\n");
	// The explicit length of 9 keeps the embedded NUL and the parenthesis after it.
	ExpectCleanOutcome(std::string("UCLASS(\0)", 9));
	ExpectCleanOutcome("UCLASS(" + std::string(10000, ',') + ")");
}
} // namespace
