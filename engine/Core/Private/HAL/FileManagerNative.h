#pragma once

#include "HAL/FileManager.h"

#include <memory>
#include <string>

// The POSIX side of the file layer, shared by the file manager and its archives.
namespace FileManagerNative
{
// The path as the operating system takes it: UTF-8, "/" separators, absolute (relative paths
// start at the executable's folder). Stops at the first NUL; null reads as empty.
std::string ToNativePath(const TCHAR* Filename);

// Creates the folder and its missing parents; true when it exists afterwards.
bool MakeDirectoryTree(const std::string& Path);

// The folder part of a path: everything before its last "/", or "" when it has none.
std::string ParentOf(const std::string& Path);
} // namespace FileManagerNative

// A whole-file reader holding a shared lock for its lifetime. Unbuffered: callers read in
// large blocks.
class FFileReaderNative final : public FArchive
{
public:
	static std::unique_ptr<FArchive> Open(const std::string& Path);
	~FFileReaderNative() override;

	void Serialize(void* Data, int64 Length) override;
	int64 TotalSize() override { return Size; }
	bool Close() override;

private:
	FFileReaderNative(int InHandle, int64 InSize) : Handle(InHandle), Size(InSize) {}

	int Handle;
	int64 Size;
};

// Writes into a fresh file beside the target and renames it over the target on a successful
// Close, holding an exclusive lock on the file it replaces meanwhile. Destruction closes.
class FFileWriterNative final : public FArchive
{
public:
	static std::unique_ptr<FArchive> Open(const std::string& Path);
	~FFileWriterNative() override;

	void Serialize(void* Data, int64 Length) override;
	int64 TotalSize() override { return Written; }
	bool Close() override;

private:
	FFileWriterNative(std::string InTargetPath, std::string InTempPath, int InTempHandle, int InLockHandle);
	bool Flush();

	static constexpr int64 BufferSize = 64 * 1024;

	std::string TargetPath;
	std::string TempPath;
	int TempHandle;
	// The replaced file, held locked until the new one is in its place; -1 when there was none.
	int LockHandle;
	std::unique_ptr<uint8[]> Buffer;
	int64 Buffered = 0;
	int64 Written = 0;
};

// The writer of a hash-verified file: it takes everything and keeps nothing, and reports that
// nothing reached the file.
class FDiscardingFileWriter final : public FArchive
{
public:
	FDiscardingFileWriter() { SetError(); }

	void Serialize(void* Data, int64 Length) override {}
	int64 TotalSize() override { return 0; }
	bool Close() override { return false; }
};
