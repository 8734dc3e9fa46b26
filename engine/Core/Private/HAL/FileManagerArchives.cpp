#include "FileManagerNative.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool WriteAll(int Handle, const uint8* Data, int64 Length)
{
	while (Length > 0)
	{
		const ssize_t Count = ::write(Handle, Data, static_cast<SIZE_T>(Length));
		if (Count < 0)
		{
			if (errno == EINTR)
			{
				continue;
			}
			return false;
		}
		Data += Count;
		Length -= Count;
	}
	return true;
}

bool IsSameFile(const struct stat& A, const struct stat& B)
{
	return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

// Opens the existing file at Path and locks it exclusively. Gives -1 with bMissing set when there
// is no file, -1 alone when it cannot be written or somebody holds it.
int LockExistingFile(const std::string& Path, struct stat& OutInfo, bool& bMissing)
{
	bMissing = false;
	// The path may be renamed over between open and flock; lock again until the locked file is
	// still the one the path names.
	for (int Attempt = 0; Attempt < 16; ++Attempt)
	{
		const int Handle = ::open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
		if (Handle < 0)
		{
			bMissing = errno == ENOENT;
			return -1;
		}
		struct stat Current;
		if (::fstat(Handle, &OutInfo) != 0 || !S_ISREG(OutInfo.st_mode) || ::flock(Handle, LOCK_EX | LOCK_NB) != 0)
		{
			::close(Handle);
			return -1;
		}
		if (::stat(Path.c_str(), &Current) == 0 && IsSameFile(Current, OutInfo))
		{
			return Handle;
		}
		::close(Handle);
	}
	return -1;
}

// A name beside the target that nobody else uses: hidden, with the process and a counter in it,
// and short enough for any file system whatever the target's name.
int CreateTempFile(const std::string& TargetPath, std::string& OutTempPath)
{
	static std::atomic<uint32> Counter{0};
	const SIZE_T Slash = TargetPath.rfind('/');
	const std::string Folder = TargetPath.substr(0, Slash + 1);
	const std::string Name = TargetPath.substr(Slash + 1, 64);
	for (int Attempt = 0; Attempt < 100; ++Attempt)
	{
		OutTempPath = Folder + "." + Name + "." + std::to_string(::getpid()) + "-" +
		              std::to_string(Counter.fetch_add(1, std::memory_order_relaxed)) + ".tmp";
		const int Handle = ::open(OutTempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (Handle >= 0 || errno != EEXIST)
		{
			return Handle;
		}
	}
	return -1;
}
} // namespace

std::unique_ptr<FArchive> FFileReaderNative::Open(const std::string& Path)
{
	// Non-blocking so that a FIFO at the path cannot stall the open; it is refused just after.
	const int Handle = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (Handle < 0)
	{
		return nullptr;
	}
	struct stat Info;
	if (::fstat(Handle, &Info) != 0 || !S_ISREG(Info.st_mode) || ::flock(Handle, LOCK_SH | LOCK_NB) != 0)
	{
		::close(Handle);
		return nullptr;
	}
	return std::unique_ptr<FArchive>(new FFileReaderNative(Handle, Info.st_size));
}

FFileReaderNative::~FFileReaderNative()
{
	Close();
}

void FFileReaderNative::Serialize(void* Data, int64 Length)
{
	if (IsError() || Handle < 0 || Length < 0)
	{
		SetError();
		return;
	}
	auto* Out = static_cast<uint8*>(Data);
	while (Length > 0)
	{
		const ssize_t Count = ::read(Handle, Out, static_cast<SIZE_T>(Length));
		if (Count < 0 && errno == EINTR)
		{
			continue;
		}
		// End of file before the bytes asked for: the file shrank under us.
		if (Count <= 0)
		{
			SetError();
			return;
		}
		Out += Count;
		Length -= Count;
	}
}

bool FFileReaderNative::Close()
{
	if (Handle >= 0)
	{
		::close(Handle);
		Handle = -1;
	}
	return !IsError();
}

std::unique_ptr<FArchive> FFileWriterNative::Open(const std::string& Path)
{
	if (Path.empty() || Path.back() == '/')
	{
		return nullptr;
	}
	// Replace what a symbolic link points to, not the link itself.
	std::string Target = Path;
	struct stat LinkInfo;
	if (::lstat(Path.c_str(), &LinkInfo) == 0 && S_ISLNK(LinkInfo.st_mode))
	{
		if (char* Resolved = ::realpath(Path.c_str(), nullptr))
		{
			Target = Resolved;
			std::free(Resolved);
		}
	}
	const std::string Folder = FileManagerNative::ParentOf(Target);
	if (!Folder.empty())
	{
		FileManagerNative::MakeDirectoryTree(Folder);
	}

	struct stat Existing;
	bool bMissing = false;
	const int LockHandle = LockExistingFile(Target, Existing, bMissing);
	if (LockHandle < 0 && !bMissing)
	{
		return nullptr;
	}
	std::string TempPath;
	const int TempHandle = CreateTempFile(Target, TempPath);
	if (TempHandle < 0)
	{
		if (LockHandle >= 0)
		{
			::close(LockHandle);
		}
		return nullptr;
	}
	if (LockHandle >= 0)
	{
		// The new file takes the place of the old one, permissions included.
		::fchmod(TempHandle, Existing.st_mode & 07777);
	}
	return std::unique_ptr<FArchive>(new FFileWriterNative(Target, TempPath, TempHandle, LockHandle));
}

FFileWriterNative::FFileWriterNative(std::string InTargetPath, std::string InTempPath, int InTempHandle,
                                     int InLockHandle)
    : TargetPath(std::move(InTargetPath)), TempPath(std::move(InTempPath)), TempHandle(InTempHandle),
      LockHandle(InLockHandle)
{
}

FFileWriterNative::~FFileWriterNative()
{
	Close();
}

void FFileWriterNative::Serialize(void* Data, int64 Length)
{
	if (IsError() || TempHandle < 0 || Length < 0)
	{
		SetError();
		return;
	}
	const auto* In = static_cast<const uint8*>(Data);
	if (Buffered + Length > BufferSize && !Flush())
	{
		return;
	}
	if (Length >= BufferSize)
	{
		if (!WriteAll(TempHandle, In, Length))
		{
			SetError();
			return;
		}
	}
	else if (Length > 0)
	{
		if (!Buffer)
		{
			Buffer.reset(new uint8[BufferSize]);
		}
		std::memcpy(Buffer.get() + Buffered, In, static_cast<SIZE_T>(Length));
		Buffered += Length;
	}
	Written += Length;
}

bool FFileWriterNative::Flush()
{
	if (Buffered > 0 && !WriteAll(TempHandle, Buffer.get(), Buffered))
	{
		SetError();
	}
	Buffered = 0;
	return !IsError();
}

bool FFileWriterNative::Close()
{
	if (TempHandle < 0)
	{
		return !IsError();
	}
	bool bCommitted = Flush();
	if (::close(TempHandle) != 0)
	{
		bCommitted = false;
	}
	TempHandle = -1;
	if (bCommitted && ::rename(TempPath.c_str(), TargetPath.c_str()) != 0)
	{
		bCommitted = false;
	}
	if (!bCommitted)
	{
		::unlink(TempPath.c_str());
		SetError();
	}
	// Held until the new file is in place, so no reader or writer used the old one meanwhile.
	if (LockHandle >= 0)
	{
		::close(LockHandle);
		LockHandle = -1;
	}
	return bCommitted;
}
