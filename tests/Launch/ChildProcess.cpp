/*
 * Starts a program as a child process, waits for it to end and hands back its exit code with what
 * it wrote to standard output and standard error. The two public functions differ in the
 * descriptor they prepare for standard input, a file holding the input or a pseudo-terminal, and
 * share Run for the fork, the redirection and the collection. The captured streams pass through
 * fixed file names in Scratch, so runs that overlap need separate folders.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace
{
std::string ReadAll(const std::filesystem::path& Path)
{
	std::ifstream File(Path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(File), {});
}

// Starts the child with InputFd as its standard input and waits for it; FeedTerminal, when not
// negative, is a terminal's master side that gets Input once the child runs.
FChildResult Run(const std::string& Program, const std::vector<std::string>& Arguments, int InputFd,
                 const std::filesystem::path& Scratch, int FeedTerminal, const std::string& Input)
{
	const std::filesystem::path OutPath = Scratch / "stdout.txt";
	const std::filesystem::path ErrPath = Scratch / "stderr.txt";
	// The array points into Program and Arguments, which outlive the call; execv wants non-const
	// pointers and a null entry at the end.
	std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
	for (const std::string& Argument : Arguments)
	{
		Argv.push_back(const_cast<char*>(Argument.c_str()));
	}
	Argv.push_back(nullptr);

	const pid_t Child = fork();
	if (Child == 0)
	{
		const int OutFd = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int ErrFd = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		dup2(InputFd, STDIN_FILENO);
		dup2(OutFd, STDOUT_FILENO);
		dup2(ErrFd, STDERR_FILENO);
		execv(Program.c_str(), Argv.data());
		// Reached only when execv fails. _exit leaves without running the exit handlers or
		// flushing the stream buffers that fork copied from the test process.
		_exit(127);
	}
	if (FeedTerminal >= 0)
	{
		(void)!write(FeedTerminal, Input.data(), Input.size());
	}
	int Status = 0;
	waitpid(Child, &Status, 0);
	FChildResult Result;
	// A child ended by a signal has no exit code and gives -1, which no normal exit can produce.
	Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	// Read only after waitpid, when the child has finished writing.
	Result.Out = ReadAll(OutPath);
	Result.Err = ReadAll(ErrPath);
	return Result;
}
} // namespace

FChildResult RunChild(const std::string& Program, const std::vector<std::string>& Arguments, const std::string& Input,
                      const std::filesystem::path& Scratch)
{
	const std::filesystem::path InPath = Scratch / "stdin.txt";
	std::ofstream(InPath, std::ios::binary) << Input;
	const int InputFd = open(InPath.c_str(), O_RDONLY);
	FChildResult Result = Run(Program, Arguments, InputFd, Scratch, -1, Input);
	close(InputFd);
	return Result;
}

FChildResult RunChildOnTerminal(const std::string& Program, const std::vector<std::string>& Arguments,
                                const std::string& Input, const std::filesystem::path& Scratch)
{
	const int Master = posix_openpt(O_RDWR | O_NOCTTY);
	if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0)
	{
		return {};
	}
	const int Terminal = open(ptsname(Master), O_RDWR | O_NOCTTY);
	FChildResult Result = Run(Program, Arguments, Terminal, Scratch, Master, Input);
	close(Terminal);
	// The master side stays open until the child has ended; closing it earlier would hang up the
	// child's terminal.
	close(Master);
	return Result;
}
