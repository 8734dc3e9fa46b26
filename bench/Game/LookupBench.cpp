#include "Falling_Shape.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "ProjectSettings.h"
#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/FunctionParameters.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{
// Other benchmarks of this program may have started the object system already.
void StartObjectSystemOnce()
{
	if (!IsUObjectSystemInitialized())
	{
		InitUObject();
		ProcessNewlyLoadedUObjects();
	}
}

// A content package holding Count actors of distinct names besides the engine's and the module's
// objects; remade only when another count is asked for, since a million take a while to make.
void KeepObjectsInMemory(int64 Count)
{
	static UPackage* Package = nullptr;
	static int64 Made = 0;
	if (Package && Made == Count)
	{
		return;
	}
	if (Package)
	{
		DestroyObject(Package);
	}
	Package = CreatePackage(nullptr, TEXT("/Game/LookupBench"));
	for (int64 Index = 0; Index < Count; ++Index)
	{
		const std::string Name = "Placed_" + std::to_string(Index);
		if (!NewObject<AActor>(Package, FName(Name.c_str())))
		{
			std::abort();
		}
	}
	Made = Count;
}

void RunFindClass(benchmark::State& State, const TCHAR* ClassName, bool bFound)
{
	StartObjectSystemOnce();
	KeepObjectsInMemory(State.range(0));
	const AFalling_Shape* Shape = AFalling_Shape::StaticClass()->GetDefaultObject<AFalling_Shape>();
	const FString Text(ClassName);
	for (auto _ : State)
	{
		UClass* Class = Shape->FindClass(Text);
		benchmark::DoNotOptimize(Class);
	}
	if ((Shape->FindClass(Text) != nullptr) != bFound)
	{
		State.SkipWithError("the lookup gave the wrong answer");
	}
	State.counters["objects"] = static_cast<double>(State.range(0));
}

// A hit on the module's own class.
void BM_FindClass_Hit(benchmark::State& State)
{
	RunFindClass(State, TEXT("Falling_Shape"), true);
}

// A miss that runs both lookups: the name is an actor's, neither a class nor a redirector.
void BM_FindClass_Miss(benchmark::State& State)
{
	RunFindClass(State, TEXT("Placed_500"), false);
}

BENCHMARK(BM_FindClass_Hit)->Arg(1000)->Arg(1000000);
BENCHMARK(BM_FindClass_Miss)->Arg(1000)->Arg(1000000);

// GetAppVersion as the content calls it (it is private): by name, through a parameter block,
// over the sample project's configuration.
void BM_GetAppVersion(benchmark::State& State)
{
	StartObjectSystemOnce();
	FPaths::SetProjectFilePath(TEXT(KORVEL_SAMPLE_PROJECT));
	FString Error;
	if (!FConfigCacheIni::InitializeConfigSystem(Error))
	{
		State.SkipWithError(Error.ToUtf8().c_str());
		return;
	}
	UObject* Library = UProjectSettings::StaticClass()->GetDefaultObject();
	UFunction* Function = Library->FindFunction(FName(TEXT("GetAppVersion")));
	const UProperty* Result = Function ? Function->PropertyLink : nullptr;
	if (!Result || Function->ParmsSize != sizeof(FString))
	{
		State.SkipWithError("GetAppVersion is not a function of its result alone");
		return;
	}
	const FFunctionParameters Parms(Function);
	for (auto _ : State)
	{
		Library->ProcessEvent(Function, Parms.GetData());
		benchmark::DoNotOptimize(Parms.GetData());
	}
	if (Result->ContainerPtrToValuePtr<FString>(Parms.GetData())->ToUtf8() != "1.4.2")
	{
		State.SkipWithError("not the sample project's version");
	}
}
BENCHMARK(BM_GetAppVersion);
} // namespace
