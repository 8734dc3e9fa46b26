#pragma once

#include "CoreTypes.h"

// A byte stream of the file layer. A fault is kept as the error state, never thrown: once in
// error, Serialize does nothing and Close reports failure.
class CORE_API FArchive
{
public:
	virtual ~FArchive() = default;

	// A reader fills Data with the next Length bytes; a writer takes Length bytes from it.
	virtual void Serialize(void* Data, int64 Length) = 0;
	// A reader: the file's size when it was opened. A writer: the bytes taken so far.
	virtual int64 TotalSize() = 0;
	// Ends the stream; true when it met no error. A writer's file holds the new bytes only once
	// this has returned true.
	virtual bool Close() = 0;

	bool IsError() const { return bError; }

protected:
	void SetError() { bError = true; }

private:
	bool bError = false;
};

enum EFileRead
{
	FILEREAD_None = 0x00,
};

enum EFileWrite
{
	FILEWRITE_None = 0x00,
};

// The engine's file layer. Paths are terminated 16-bit strings (an embedded NUL ends them);
// "/" and "\" both separate folders; a relative path is taken from the executable's folder
// (FPlatformProcess::BaseDir), never from the working directory.
//
// Readers share a file with other readers; a writer shares it with nobody (advisory locks
// between the engine's own readers and writers). A writer puts its bytes into a fresh file beside
// the target and puts that in the target's place on a successful Close, so the target holds
// either its old bytes or all the new ones; a writer that failed or was never closed leaves it
// as it was.
class CORE_API IFileManager
{
public:
	// The one file manager, created on the first request.
	static IFileManager& Get();

	virtual ~IFileManager() = default;

	// None when the file is missing, is not a regular file, cannot be opened or a writer holds it.
	virtual FArchive* CreateFileReader(const TCHAR* Filename, uint32 ReadFlags = FILEREAD_None) = 0;
	// Creates the missing folders on the way. None when the file cannot be written or somebody
	// holds it. For an existing hash-verified file the writer discards its bytes and reports an
	// error, and the file stays as it is.
	virtual FArchive* CreateFileWriter(const TCHAR* Filename, uint32 WriteFlags = FILEWRITE_None) = 0;

	// Size in bytes, or -1 when there is no such regular file.
	virtual int64 FileSize(const TCHAR* Filename) = 0;
	virtual bool Delete(const TCHAR* Filename) = 0;
	// Renames From to To (on one file system); bReplace allows an existing To to be replaced.
	virtual bool Move(const TCHAR* To, const TCHAR* From, bool bReplace = true) = 0;
	virtual bool DirectoryExists(const TCHAR* Directory) = 0;
	// With bTree, the missing parent folders too. True when the folder exists afterwards.
	virtual bool MakeDirectory(const TCHAR* Path, bool bTree = false) = 0;

	// Marks a file as one whose content the engine verifies by hash; writers leave it unchanged.
	virtual void AddHashVerifiedFile(const TCHAR* Filename) = 0;
	virtual bool IsHashVerifiedFile(const TCHAR* Filename) = 0;
};
