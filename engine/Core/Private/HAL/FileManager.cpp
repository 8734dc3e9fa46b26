/*
 * Carries out file operations with POSIX calls. Requests first turn their paths into native
 * absolute ones, then ask the file system or hand over to the reader and writer archives. One
 * manager object serves the whole process and holds the set of hash-verified files, which a mutex
 * guards. That set decides the kind of writer a caller gets, so a file has to be listed before its
 * writer is created.
 */
#include "HAL/FileManager.h"

#include "Containers/UnrealString.h"
#include "FileManagerNative.h"
#include "HAL/PlatformProcess.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace FileManagerNative
{
std::string ToNativePath(const TCHAR* Filename)
{
	FString Path(Filename);
	for (int32 Index = 0; Index < Path.Len(); ++Index)
	{
		if (Path[Index] == u'\\')
		{
			Path[Index] = u'/';
		}
	}
	std::string Native = Path.ToUtf8();
	if (Native.empty() || Native[0] != '/')
	{
		// BaseDir ends in a slash, so plain insertion joins the two: Config\Base.ini under
		// /opt/game/ becomes /opt/game/Config/Base.ini.
		static const std::string BaseDir = FString(FPlatformProcess::BaseDir()).ToUtf8();
		Native.insert(0, BaseDir);
	}
	return Native;
}

bool MakeDirectoryTree(const std::string& Path)
{
	struct stat Info;
	if (::stat(Path.c_str(), &Info) == 0)
	{
		return S_ISDIR(Info.st_mode);
	}
	const std::string Parent = ParentOf(Path);
	if (!Parent.empty() && Parent != Path)
	{
		// The result is not needed, since mkdir below fails if the parent is still missing. The
		// recursion ends at the first ancestor that exists.
		MakeDirectoryTree(Parent);
	}
	// Another thread or process may have made it meanwhile.
	return ::mkdir(Path.c_str(), 0777) == 0 ||
	       (errno == EEXIST && ::stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode));
}

// Trailing slashes are skipped first: "/a/b/" gives "/a", and "/a" gives "/". The root is its own
// parent, which is why MakeDirectoryTree compares the two before it recurses.
std::string ParentOf(const std::string& Path)
{
	SIZE_T End = Path.size();
	while (End > 1 && Path[End - 1] == '/')
	{
		--End;
	}
	const SIZE_T Slash = Path.rfind('/', End - 1);
	if (Slash == std::string::npos)
	{
		return std::string();
	}
	return Slash == 0 ? std::string("/") : Path.substr(0, Slash);
}
} // namespace FileManagerNative

namespace
{
using namespace FileManagerNative;

bool IsRegularFile(const std::string& Path)
{
	struct stat Info;
	return ::stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

// Hash-verified files are looked up by their absolute path with "." and ".." taken out.
std::string HashKey(const TCHAR* Filename)
{
	// Works on the text alone, so the file need not exist yet.
	return std::filesystem::path(ToNativePath(Filename)).lexically_normal().string();
}

class FFileManagerGeneric final : public IFileManager
{
public:
	FArchive* CreateFileReader(const TCHAR* Filename, uint32 ReadFlags) override
	{
		return FFileReaderNative::Open(ToNativePath(Filename)).release();
	}

	FArchive* CreateFileWriter(const TCHAR* Filename, uint32 WriteFlags) override
	{
		const std::string Path = ToNativePath(Filename);
		// Only a listed file that already exists gets the discarding writer; a listed one that is
		// absent gets a real one.
		if (IsHashVerifiedFile(Filename) && IsRegularFile(Path))
		{
			return new FDiscardingFileWriter();
		}
		return FFileWriterNative::Open(Path).release();
	}

	int64 FileSize(const TCHAR* Filename) override
	{
		struct stat Info;
		// An empty file gives 0, so -1 is left for a missing path or something other than a
		// regular file.
		return ::stat(ToNativePath(Filename).c_str(), &Info) == 0 && S_ISREG(Info.st_mode) ? Info.st_size : -1;
	}

	bool Delete(const TCHAR* Filename) override
	{
		const std::string Path = ToNativePath(Filename);
		return IsRegularFile(Path) && ::unlink(Path.c_str()) == 0;
	}

	bool Move(const TCHAR* To, const TCHAR* From, bool bReplace) override
	{
		const std::string Source = ToNativePath(From);
		const std::string Destination = ToNativePath(To);
		const std::string Folder = ParentOf(Destination);
		if (!Folder.empty())
		{
			MakeDirectoryTree(Folder);
		}
		// The kernel tests for an existing target and renames in one step, so no other process can
		// slip in between.
		const unsigned Flags = bReplace ? 0 : RENAME_NOREPLACE;
		return ::renameat2(AT_FDCWD, Source.c_str(), AT_FDCWD, Destination.c_str(), Flags) == 0;
	}

	bool DirectoryExists(const TCHAR* Directory) override
	{
		struct stat Info;
		return ::stat(ToNativePath(Directory).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
	}

	bool MakeDirectory(const TCHAR* Path, bool bTree) override
	{
		const std::string Native = ToNativePath(Path);
		if (bTree)
		{
			return MakeDirectoryTree(Native);
		}
		struct stat Info;
		return ::mkdir(Native.c_str(), 0777) == 0 || (::stat(Native.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode));
	}

	void AddHashVerifiedFile(const TCHAR* Filename) override
	{
		std::lock_guard Lock(HashVerifiedMutex);
		HashVerified.insert(HashKey(Filename));
	}

	bool IsHashVerifiedFile(const TCHAR* Filename) override
	{
		std::lock_guard Lock(HashVerifiedMutex);
		return HashVerified.contains(HashKey(Filename));
	}

private:
	std::mutex HashVerifiedMutex;
	std::unordered_set<std::string> HashVerified;
};
} // namespace

IFileManager& IFileManager::Get()
{
	// Created on the first request.
	static FFileManagerGeneric Manager;
	return Manager;
}
