// The engine's decoder built once more without its 16-byte ASCII blocks, under another name, so
// that the benchmarks show what the blocks gain or cost on each kind of text.
#include "ByteLoopDecoder.h"

#undef __SSE2__
#define FTextDecoding FTextDecodingByteLoop
#include "Misc/TextDecoding.cpp"
#undef FTextDecoding

SIZE_T DecodeUtf8ByteLoop(const uint8* Bytes, SIZE_T Count, TCHAR* Out)
{
	SIZE_T Consumed = 0;
	return FTextDecodingByteLoop::DecodeUtf8(Bytes, Count, Out, true, Consumed);
}
