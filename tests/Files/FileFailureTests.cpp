/*
 * Makes saves and loads fail on purpose, through a full disk, a size limit, a name clash or a file
 * in use, and checks what is left behind. The failed-save fixture puts known bytes into notes.txt
 * before each test and afterwards compares both the content and the folder's listing. Other tests
 * cover a writer that ends in error, loads racing with saves and a file too large to load.
 */
#include "FilesTestSupport.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace
{
// Each failing save must give false and leave the folder exactly as before: the previous file
// with its content, and no temporary file beside it.
class FFailedSaveTest : public FFilesTest
{
protected:
	void SetUp() override
	{
		FFilesTest::SetUp();
		WriteBytes(NativePath("notes.txt"), Previous);
	}

	// The folder is a parameter because the full disk test looks at its own mount and not at the
	// fixture's folder.
	void ExpectPreviousIntact(const std::string& InFolder)
	{
		EXPECT_EQ(ReadBytes(InFolder + "/notes.txt"), Previous);
		EXPECT_EQ(ListFolder(InFolder), std::vector<std::string>{"notes.txt"});
	}

	const FBytes Previous = BytesOf("previous content");
	// Larger than the writer's buffer, so it meets the file system's limits while writing.
	const std::u16string LongText = std::u16string(1024 * 1024, u'x');
};

TEST_F(FFailedSaveTest, FullDiskKeepsPreviousFile)
{
	const std::string Mount = NativePath("disk");
	std::filesystem::create_directory(Mount);
	// The file system holds 64 KiB, while LongText needs 1 MiB even at one byte per character.
	if (::mount("tmpfs", Mount.c_str(), "tmpfs", 0, "size=64k") != 0)
	{
		GTEST_SKIP() << "mounting a small file system needs root";
	}
	// Unmounts on every way out of the test, skipped or failed checks included, and before
	// TearDown deletes the folder, which cannot remove an active mount point.
	struct FUnmount
	{
		~FUnmount() { ::umount(Path.c_str()); }
		std::string Path;
	} Unmount{Mount};
	WriteBytes(Mount + "/notes.txt", Previous);
	const bool bSaved = FFileHelper::SaveStringToFile(LongText, *FString::FromUtf8(Mount + "/notes.txt"));
	// One character above 0x7F makes the automatic choice UTF-16, so this save takes the two-byte
	// path and needs about 2 MiB.
	const std::u16string Wide = u"\u00E9" + LongText;
	const bool bSavedWide = FFileHelper::SaveStringToFile(Wide, *FString::FromUtf8(Mount + "/notes.txt"));
	EXPECT_FALSE(bSaved);
	EXPECT_FALSE(bSavedWide);
	ExpectPreviousIntact(Mount);
}

TEST_F(FFailedSaveTest, FileSizeLimitKeepsPreviousFile)
{
	// By default this signal ends the process when a write passes the limit. When it is ignored,
	// the write fails with an error that the save can report.
	const auto PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
	rlimit PreviousLimit;
	::getrlimit(RLIMIT_FSIZE, &PreviousLimit);
	rlimit Limit = PreviousLimit;
	// Only the soft limit is lowered. The hard limit stays, so the old value can be set again
	// without special rights.
	Limit.rlim_cur = 64 * 1024;
	ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Limit), 0);
	const bool bSaved = FFileHelper::SaveStringToFile(LongText, *PathOf("notes.txt"));
	::setrlimit(RLIMIT_FSIZE, &PreviousLimit);
	// Limit and handler apply to the whole process, so both are put back before the checks and not
	// after them.
	std::signal(SIGXFSZ, PreviousHandler);
	EXPECT_FALSE(bSaved);
	ExpectPreviousIntact(Folder);
}

TEST_F(FFailedSaveTest, FolderWhereTheFileShouldBe)
{
	// The folder is empty, so replacing it would lose nothing that is easy to notice; the test
	// asks that it stay a folder and stay empty.
	std::filesystem::create_directory(NativePath("Target"));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"text", *PathOf("Target")));
	EXPECT_TRUE(std::filesystem::is_directory(NativePath("Target")));
	EXPECT_TRUE(ListFolder(NativePath("Target")).empty());
	// Names sort by byte value, which puts the capital T before the small n.
	EXPECT_EQ(ListFolder(Folder), (std::vector<std::string>{"Target", "notes.txt"}));
}

TEST_F(FFailedSaveTest, FileWhereAFolderShouldBe)
{
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"text", *PathOf("notes.txt/inner.txt")));
	// Here a folder would also have to be created below a file, which must fail just as cleanly.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"text", *PathOf("notes.txt/Sub/inner.txt")));
	ExpectPreviousIntact(Folder);
}

TEST_F(FFailedSaveTest, HashVerifiedFileStaysUnchanged)
{
	IFileManager::Get().AddHashVerifiedFile(*PathOf("notes.txt"));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"replaced", *PathOf("notes.txt")));
	// The same file by another spelling of its path.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"replaced", *PathOf(".//notes.txt")));
	ExpectPreviousIntact(Folder);
}

// The mark protects a file that exists. With no file under the name there is nothing to protect,
// so the save goes through.
TEST_F(FFilesTest, HashVerifiedNameWithoutFileIsWritten)
{
	IFileManager::Get().AddHashVerifiedFile(*PathOf("fresh.txt"));
	EXPECT_TRUE(FFileHelper::SaveStringToFile(u"fresh", *PathOf("fresh.txt")));
	EXPECT_EQ(ReadBytes(NativePath("fresh.txt")), BytesOf("fresh"));
}

TEST_F(FFailedSaveTest, FileHeldByAnotherWriter)
{
	std::unique_ptr<FArchive> Writer(IFileManager::Get().CreateFileWriter(*PathOf("notes.txt")));
	ASSERT_TRUE(Writer);
	FString Result(TEXT("kept"));
	// An open writer keeps out loads as well as saves, and the refused load must leave Result
	// alone.
	EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *PathOf("notes.txt")));
	EXPECT_TRUE(Result.Equals(u"kept"));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"replaced", *PathOf("notes.txt")));
	// Until the writer closes, the name still shows the old content.
	EXPECT_EQ(ReadBytes(NativePath("notes.txt")), Previous);

	// The holder's own bytes arrive, whole, when it closes.
	char Bytes[] = "from the holder";
	// The array has 16 bytes with its terminating null; taking off 1 writes just the 15
	// characters.
	Writer->Serialize(Bytes, sizeof(Bytes) - 1);
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(ReadBytes(NativePath("notes.txt")), BytesOf("from the holder"));
	EXPECT_EQ(ListFolder(Folder), std::vector<std::string>{"notes.txt"});
}

TEST_F(FFailedSaveTest, FileHeldByAReader)
{
	// The reader stays open until the end of the test, so the save below meets a file in use.
	std::unique_ptr<FArchive> Reader(IFileManager::Get().CreateFileReader(*PathOf("notes.txt")));
	ASSERT_TRUE(Reader);
	// Readers share.
	FString Result;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, *PathOf("notes.txt")));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(u"replaced", *PathOf("notes.txt")));
	ExpectPreviousIntact(Folder);
}

TEST_F(FFilesTest, WriterThatIsNotClosedCleanlyLeavesNothing)
{
	WriteBytes(NativePath("notes.txt"), BytesOf("previous"));
	{
		std::unique_ptr<FArchive> Writer(IFileManager::Get().CreateFileWriter(*PathOf("notes.txt")));
		ASSERT_TRUE(Writer);
		// A negative length puts the writer into its error state. When the block ends, its
		// destructor must then drop the write and not put it in place of the old file.
		Writer->Serialize(nullptr, -1);
		EXPECT_TRUE(Writer->IsError());
	}
	EXPECT_EQ(ReadBytes(NativePath("notes.txt")), BytesOf("previous"));
	EXPECT_EQ(ListFolder(Folder), std::vector<std::string>{"notes.txt"});
}

TEST_F(FFilesTest, LoadDuringSavesSeesOneWholeText)
{
	// Two texts of several read blocks each, different in every part.
	const std::u16string Old(1024 * 1024, u'o');
	// The first character makes this text UTF-16 on disk, so the two files differ in encoding and
	// size as well: 1048576 bytes for Old and 2097156 for New with its marker. A mix of both could
	// not pass for either.
	const std::u16string New = u"\u00E9" + std::u16string(1024 * 1024, u'n');
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Old, *PathOf("notes.txt")));
	std::atomic<bool> bDone{false};
	// A save meeting a load in progress is refused, so the last text is the last one that was saved.
	const std::u16string* LastSaved = &Old;
	std::thread Saver(
	    [&]
	    {
		    for (int Round = 0; Round < 200; ++Round)
		    {
			    // Even rounds save New and odd ones Old, so the very first save already changes
			    // the file.
			    const std::u16string& Text = Round % 2 ? Old : New;
			    if (FFileHelper::SaveStringToFile(Text, *PathOf("notes.txt")))
			    {
				    LastSaved = &Text;
			    }
		    }
		    bDone = true;
	    });
	int Loads = 0;
	while (!bDone)
	{
		FString Result;
		if (FFileHelper::LoadFileToString(Result, *PathOf("notes.txt")))
		{
			++Loads;
			const std::u16string Text(Result.View());
			ASSERT_TRUE(Text == Old || Text == New) << "a load of " << Text.size() << " characters";
		}
	}
	// LastSaved is a plain pointer written by the other thread. It may be read only after the
	// join, which makes the last write visible here.
	Saver.join();
	FString Result;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, *PathOf("notes.txt")));
	EXPECT_TRUE(std::u16string(Result.View()) == *LastSaved);
	// Without a single successful load the loop above would have checked nothing.
	EXPECT_GT(Loads, 0);
	EXPECT_EQ(ListFolder(Folder), std::vector<std::string>{"notes.txt"});
}

TEST_F(FFilesTest, FileOfTwoGibibytesIsRefused)
{
	const std::string Path = NativePath("huge.txt");
	const int Handle = ::open(Path.c_str(), O_WRONLY | O_CREAT, 0644);
	ASSERT_GE(Handle, 0);
	// Sparse: it takes no room on the disk.
	ASSERT_EQ(::ftruncate(Handle, int64(1) << 31), 0);
	::close(Handle);
	FString Result(TEXT("kept"));
	// The size is 2147483648 bytes, one more than the largest int32. The load must refuse it and
	// keep Result.
	EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *PathOf("huge.txt")));
	EXPECT_TRUE(Result.Equals(u"kept"));
}
} // namespace
