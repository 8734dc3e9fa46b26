#include "LaunchEngineLoop.h"

#include "EngineLoopClient.h"
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>
#include <system_error>

namespace
{
bool Fail(FString& OutError, const FString& Message)
{
	OutError = Message;
	return false;
}

FString Quoted(const std::filesystem::path& Path)
{
	return FString(TEXT("'")) + FString::FromUtf8(Path.string()) + TEXT("'");
}

// The project file that the argument names: the file itself, or the one .uproject file in the
// folder (the one named after the folder when there are several).
bool FindProjectFile(const std::filesystem::path& Argument, std::filesystem::path& OutFile, FString& OutError)
{
	std::error_code Error;
	const std::filesystem::path Path = std::filesystem::absolute(Argument, Error).lexically_normal();
	if (Error || !std::filesystem::exists(Path, Error))
	{
		return Fail(OutError, FString(TEXT("project ")) + Quoted(Argument) + TEXT(" not found"));
	}
	if (!std::filesystem::is_directory(Path, Error))
	{
		if (Path.extension() != ".uproject")
		{
			return Fail(OutError, Quoted(Argument) + TEXT(" is not a project file (.uproject)"));
		}
		OutFile = Path;
		return true;
	}
	std::vector<std::filesystem::path> Candidates;
	for (const auto& Entry : std::filesystem::directory_iterator(Path, Error))
	{
		if (Entry.path().extension() == ".uproject" && !Entry.is_directory(Error))
		{
			Candidates.push_back(Entry.path());
		}
	}
	const std::filesystem::path Named = Path.filename().empty() ? Path.parent_path() : Path;
	const std::filesystem::path Preferred = Path / (Named.filename().string() + ".uproject");
	if (Candidates.size() == 1)
	{
		OutFile = Candidates.front();
		return true;
	}
	if (Candidates.size() > 1 && std::filesystem::is_regular_file(Preferred, Error))
	{
		OutFile = Preferred;
		return true;
	}
	return Fail(OutError, FString(TEXT("no project file (.uproject) in ")) + Quoted(Argument));
}

FString DescribeLoadFailure(EModuleLoadResult Result)
{
	return Result == EModuleLoadResult::FileNotFound ? TEXT("no module of that name is linked into the program")
	                                                 : TEXT("its factory made no module object");
}
} // namespace

bool FEngineLoop::PreInit(int32 ArgC, const char* const* ArgV, FString& OutError)
{
	if (ArgC > 2)
	{
		return Fail(OutError, TEXT("usage: VarnikGame [PROJECT]"));
	}
	std::filesystem::path ProjectFile;
	if (!FindProjectFile(ArgC == 2 ? ArgV[1] : VARNIK_SAMPLE_PROJECT_DIR, ProjectFile, OutError))
	{
		return false;
	}
	const FString ProjectFilePath = FString::FromUtf8(ProjectFile.string());
	if (!Project.Load(ProjectFilePath, OutError))
	{
		return false;
	}

	FPaths::SetProjectFilePath(ProjectFilePath);
	FPaths::SetForeignEngineDir(GForeignEngineDir);
	// A program bound to one project keeps the name its game module defines; a game-agnostic one
	// takes the project file's name.
	FApp::SetProjectName(GIsGameAgnosticExe ? *FPaths::GetBaseFilename(ProjectFilePath) : GInternalProjectName);

	if (!FConfigCacheIni::InitializeConfigSystem(OutError))
	{
		return false;
	}

	// The classes queued while static data was initialised become objects now, before any module
	// is loaded by name: their packages, reflection data and default objects.
	InitUObject();
	ProcessNewlyLoadedUObjects();
	return true;
}

bool FEngineLoop::Init(FString& OutError)
{
	for (const ELoadingPhase Phase : {ELoadingPhase::PreDefault, ELoadingPhase::Default, ELoadingPhase::PostDefault})
	{
		for (const FModuleDescriptor& Module : Project.Modules)
		{
			if (Module.LoadingPhase != Phase || !Module.IsLoadedByGame())
			{
				continue;
			}
			EModuleLoadResult Result = EModuleLoadResult::Success;
			if (!FModuleManager::Get().LoadModuleWithFailureReason(FName(Module.Name), Result))
			{
				return Fail(OutError, FString(TEXT("module '")) + Module.Name + TEXT("' could not be loaded: ") +
				                          DescribeLoadFailure(Result));
			}
		}
	}
	if (Client)
	{
		if (!Client->Start(OutError))
		{
			return false;
		}
		bClientStarted = true;
	}
	// Start-up is over: later objects are no longer announced to the package loader.
	GIsInitialLoad = false;
	return true;
}

void FEngineLoop::Tick()
{
	++FrameNumber;
	if (Client && bClientStarted)
	{
		Client->Tick(FixedDeltaSeconds);
	}
}

void FEngineLoop::Exit()
{
	if (Client && bClientStarted)
	{
		Client->Stop();
		bClientStarted = false;
	}
	FModuleManager::Get().UnloadModulesAtShutdown();
}
