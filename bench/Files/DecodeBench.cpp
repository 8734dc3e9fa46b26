/*
 * Compares the engine's UTF-8 decoder with its byte-by-byte build, with ICU and with a bare
 * widening loop, and the ANSI encoder with a bare narrowing loop. All take their input from
 * GetBenchText and allocate the output before timing starts. The decoding benchmarks report
 * throughput in input bytes, so their figures can be set side by side for the same text.
 */
#include "BenchTexts.h"
#include "ByteLoopDecoder.h"
#include "Misc/TextDecoding.h"
#include "Misc/TextEncoding.h"

#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <memory>

// Decoding of bytes already in memory into a buffer made beforehand: the decoder alone.
namespace
{
const uint8* BytesOf(const FBenchText& Text)
{
	return reinterpret_cast<const uint8*>(Text.Bytes.data());
}

void BM_Decode(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	// One unit per byte is enough for well-formed text: one to three bytes give one unit, and four
	// bytes give two.
	std::unique_ptr<TCHAR[]> Out(new TCHAR[Text.Bytes.size()]);
	for (auto _ : State)
	{
		SIZE_T Consumed = 0;
		benchmark::DoNotOptimize(
		    FTextDecoding::DecodeUtf8(BytesOf(Text), Text.Bytes.size(), Out.get(), true, Consumed));
		benchmark::ClobberMemory();
	}
	State.SetBytesProcessed(State.iterations() * static_cast<int64>(Text.Bytes.size()));
}

void BM_DecodeByteLoop(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	std::unique_ptr<TCHAR[]> Out(new TCHAR[Text.Bytes.size()]);
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(DecodeUtf8ByteLoop(BytesOf(Text), Text.Bytes.size(), Out.get()));
		benchmark::ClobberMemory();
	}
	State.SetBytesProcessed(State.iterations() * static_cast<int64>(Text.Bytes.size()));
}

void BM_IcuFromUtf8(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	std::unique_ptr<UChar[]> Out(new UChar[Text.Bytes.size()]);
	for (auto _ : State)
	{
		int32_t Length = 0;
		// Reset on every pass, because ICU functions return at once when the code passed in
		// already holds a failure.
		UErrorCode Error = U_ZERO_ERROR;
		// The question mark replaces malformed sequences; without a substitute the random bytes
		// would end the conversion with an error. The lengths are int32_t, so a text has to stay
		// below 2 GiB. ASCII text fills the buffer exactly, and ICU reports the lack of a
		// terminator as a warning only.
		u_strFromUTF8WithSub(Out.get(), static_cast<int32_t>(Text.Bytes.size()), &Length, Text.Bytes.data(),
		                     static_cast<int32_t>(Text.Bytes.size()), u'?', nullptr, &Error);
		benchmark::DoNotOptimize(Length);
		benchmark::ClobberMemory();
	}
	State.SetBytesProcessed(State.iterations() * static_cast<int64>(Text.Bytes.size()));
}

// Every byte to one 16-bit unit and nothing else: what no decoder can beat.
void BM_WidenLoop(benchmark::State& State, EBenchText Kind)
{
	const FBenchText& Text = GetBenchText(Kind);
	std::unique_ptr<TCHAR[]> Out(new TCHAR[Text.Bytes.size()]);
	const uint8* Bytes = BytesOf(Text);
	const SIZE_T Count = Text.Bytes.size();
	for (auto _ : State)
	{
		TCHAR* Dest = Out.get();
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			Dest[Index] = Bytes[Index];
		}
		// Nothing reads the buffer afterwards; this makes the compiler treat memory as used, so
		// the stores count as needed.
		benchmark::ClobberMemory();
	}
	State.SetBytesProcessed(State.iterations() * static_cast<int64>(Count));
}

// The ANSI encoder of a save against every unit cut to a byte.
void BM_EncodeAnsi(benchmark::State& State)
{
	const FString& Text = GetBenchText(EBenchText::AsciiProse).Text;
	std::unique_ptr<uint8[]> Out(new uint8[Text.Len()]);
	for (auto _ : State)
	{
		// The check is timed together with the conversion, so each pass covers both calls, where
		// BM_NarrowLoop has a single loop.
		benchmark::DoNotOptimize(FTextEncoding::IsAscii(*Text, Text.Len()));
		FTextEncoding::ToAnsi(*Text, Text.Len(), Out.get());
		benchmark::ClobberMemory();
	}
	// The prose is ASCII, so its length in characters is also the number of bytes written.
	State.SetBytesProcessed(State.iterations() * Text.Len());
}

void BM_NarrowLoop(benchmark::State& State)
{
	const FString& Text = GetBenchText(EBenchText::AsciiProse).Text;
	std::unique_ptr<uint8[]> Out(new uint8[Text.Len()]);
	const TCHAR* Source = *Text;
	const SIZE_T Count = Text.Len();
	for (auto _ : State)
	{
		uint8* Dest = Out.get();
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			// Keeps the low eight bits, which loses nothing for 7-bit text: 0x0041 becomes 0x41.
			Dest[Index] = static_cast<uint8>(Source[Index]);
		}
		benchmark::ClobberMemory();
	}
	State.SetBytesProcessed(State.iterations() * Text.Len());
}
} // namespace

// Expands to four registrations, the last without its semicolon, which this line supplies.
// Registering makes no text; that waits until a benchmark runs.
FILES_BENCH_EACH_TEXT(BM_Decode);
FILES_BENCH_EACH_TEXT(BM_DecodeByteLoop);
FILES_BENCH_EACH_TEXT(BM_IcuFromUtf8);
FILES_BENCH_EACH_TEXT(BM_WidenLoop);
BENCHMARK(BM_EncodeAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NarrowLoop)->Unit(benchmark::kMillisecond);
