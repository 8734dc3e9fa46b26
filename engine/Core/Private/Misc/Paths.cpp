#include "Misc/Paths.h"

#include "HAL/PlatformProcess.h"

#include <filesystem>
#include <system_error>

namespace
{
// Set once by the engine loop during start-up; created on first use.
struct FPathsState
{
	FString ProjectFilePath;
	FString ForeignEngineDir;
};

FPathsState& State()
{
	static FPathsState Paths;
	return Paths;
}

bool IsSeparator(TCHAR Char)
{
	return Char == u'/' || Char == u'\\';
}

int32 LastSeparator(FStringView Path)
{
	for (int32 Index = static_cast<int32>(Path.size()) - 1; Index >= 0; --Index)
	{
		if (IsSeparator(Path[Index]))
		{
			return Index;
		}
	}
	return -1;
}

FString WithTrailingSlash(FString Dir)
{
	if (!Dir.IsEmpty() && !IsSeparator(Dir[Dir.Len() - 1]))
	{
		Dir += TEXT("/");
	}
	return Dir;
}
} // namespace

FString FPaths::EngineDir()
{
	const FString DefaultDir = TEXT("../../../Engine/");
	const FString Fallback = WithTrailingSlash(State().ForeignEngineDir);
	if (!Fallback.IsEmpty() && !DirectoryExists(DefaultDir + TEXT("Binaries")) &&
	    DirectoryExists(Fallback + TEXT("Binaries")))
	{
		return Fallback;
	}
	return DefaultDir;
}

FString FPaths::EngineConfigDir()
{
	return EngineDir() + TEXT("Config/");
}

void FPaths::SetForeignEngineDir(FStringView InForeignEngineDir)
{
	FString Dir(InForeignEngineDir);
	NormalizeFilename(Dir);
	State().ForeignEngineDir = Dir;
}

FString FPaths::ProjectDir()
{
	const FString& ProjectFile = State().ProjectFilePath;
	if (ProjectFile.IsEmpty())
	{
		return TEXT("../../");
	}
	// Up to and including the last separator, so that a project at the root keeps its "/".
	return ProjectFile.Left(LastSeparator(ProjectFile) + 1);
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectSavedDir()
{
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::ProjectUserDir()
{
	return ProjectDir();
}

bool FPaths::IsProjectFilePathSet()
{
	return !State().ProjectFilePath.IsEmpty();
}

const FString& FPaths::GetProjectFilePath()
{
	return State().ProjectFilePath;
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	FString Path = NewGameProjectFilePath;
	NormalizeFilename(Path);
	State().ProjectFilePath = Path;
}

FString FPaths::Combine(FStringView A, FStringView B)
{
	if (A.empty())
	{
		return FString(B);
	}
	if (B.empty())
	{
		return FString(A);
	}
	FString Result(A);
	const bool bEndsWithSeparator = IsSeparator(A.back());
	const bool bStartsWithSeparator = IsSeparator(B.front());
	if (bEndsWithSeparator && bStartsWithSeparator)
	{
		B.remove_prefix(1);
	}
	else if (!bEndsWithSeparator && !bStartsWithSeparator)
	{
		Result += TEXT("/");
	}
	Result += B;
	return Result;
}

FString FPaths::GetPath(FStringView InPath)
{
	const int32 Separator = LastSeparator(InPath);
	return Separator < 0 ? FString() : FString(InPath.substr(0, Separator));
}

FString FPaths::GetCleanFilename(FStringView InPath)
{
	return FString(InPath.substr(LastSeparator(InPath) + 1));
}

FString FPaths::GetBaseFilename(FStringView InPath)
{
	const FString Clean = GetCleanFilename(InPath);
	const SIZE_T Dot = Clean.View().rfind(u'.');
	return Dot == FStringView::npos ? Clean : Clean.Left(static_cast<int32>(Dot));
}

void FPaths::NormalizeFilename(FString& InPath)
{
	for (int32 Index = 0; Index < InPath.Len(); ++Index)
	{
		if (InPath[Index] == u'\\')
		{
			InPath[Index] = u'/';
		}
	}
}

FString FPaths::ConvertRelativePathToFull(FStringView InPath)
{
	FString Path(InPath);
	NormalizeFilename(Path);
	if (!Path.StartsWith(TEXT("/")))
	{
		Path = FString(FPlatformProcess::BaseDir()) + Path;
	}
	const bool bTrailingSlash = Path.EndsWith(TEXT("/"));
	FString Full = FString::FromUtf8(std::filesystem::path(Path.ToUtf8()).lexically_normal().generic_string());
	if (bTrailingSlash)
	{
		Full = WithTrailingSlash(Full);
	}
	else if (Full.Len() > 1 && Full.EndsWith(TEXT("/")))
	{
		Full.SetLength(Full.Len() - 1);
	}
	return Full;
}

bool FPaths::DirectoryExists(FStringView InPath)
{
	std::error_code Error;
	return std::filesystem::is_directory(ConvertRelativePathToFull(InPath).ToUtf8(), Error);
}
