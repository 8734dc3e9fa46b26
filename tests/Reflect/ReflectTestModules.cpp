/*
 * Reflects the fixture engine and the game headers for the tests and finds definitions and files
 * in the results. The engine comes first; its generated manifest is parsed back from text and
 * becomes the dependency of the game module and of each ad hoc test module. The shared results are
 * function-local statics, built on the first call, so pointers found in them stay valid while
 * tests run.
 */
#include "ReflectTestModules.h"

#include "OutputWriter.h"

#include <gtest/gtest.h>

namespace ReflectTest
{
namespace
{
// Uses EXPECT because GoogleTest allows ASSERT only in functions that return void. An unreadable
// header is therefore reported and still added to the list.
std::vector<FHeaderSource> ReadHeaders(const std::string& Folder, const std::vector<std::string>& Names)
{
	std::vector<FHeaderSource> Headers;
	for (const std::string& Name : Names)
	{
		FHeaderSource Header{Folder + "/" + Name, ""};
		EXPECT_TRUE(ReadTextFile(Header.Path, Header.Text)) << Header.Path;
		Headers.push_back(std::move(Header));
	}
	return Headers;
}

// For modules that must reflect without error: a failure is reported with its message, and the
// caller still gets whatever Result holds.
FReflectResult Reflect(const FReflectOptions& Options, const std::vector<FHeaderSource>& Headers,
                       const std::vector<FManifest>& Dependencies)
{
	FReflectResult Result;
	FReflectError Error;
	EXPECT_TRUE(ReflectModule(Options, Headers, Dependencies, Result, Error)) << Error.ToString();
	return Result;
}
} // namespace

std::vector<FHeaderSource> EngineHeaders()
{
	return ReadHeaders(REFLECT_FIXTURE_DIR "/Engine",
	                   {"Components/ActorComponent.h", "Components/InputComponent.h", "GameFramework/Actor.h",
	                    "GameFramework/Pawn.h", "GameFramework/Character.h", "GameFramework/GameModeBase.h",
	                    "Kismet/BlueprintFunctionLibrary.h"});
}

std::vector<FHeaderSource> GameHeaders()
{
	return ReadHeaders(KORVEL_GAME_DIR, {"Builder.h", "Falling_Shape.h", "FileLoading.h", "MyCharacter.h", "MyPawn.h",
	                                     "ProjectSettings.h", "Shape_Block.h", "KorvelGameModeBase.h"});
}

FReflectOptions EngineOptions()
{
	// The include root is the folder EngineHeaders reads from, so the two have to change together.
	return {"Engine", "/Script/Engine", "ENGINE_API", {REFLECT_FIXTURE_DIR "/Engine"}};
}

FReflectOptions GameOptions()
{
	return {"Korvel", "/Script/Korvel", "KORVEL_API", {}};
}

const FReflectResult& Engine()
{
	static const FReflectResult Result = Reflect(EngineOptions(), EngineHeaders(), {});
	return Result;
}

const FManifest& EngineManifest()
{
	// The lambda runs once and lets a const static be filled in several steps.
	static const FManifest Manifest = []
	{
		FManifest Read;
		FReflectError Error;
		const std::string* Text = FindFile(Engine(), "Engine.manifest");
		// If the file is absent, the null test stops the expression before the dereference; the
		// expectation fails and an empty manifest is returned.
		EXPECT_TRUE(Text && ReadManifest("Engine.manifest", *Text, Read, Error)) << Error.ToString();
		return Read;
	}();
	return Manifest;
}

const FReflectResult& Game()
{
	static const FReflectResult Result = Reflect(GameOptions(), GameHeaders(), {EngineManifest()});
	return Result;
}

// Unlike Reflect, this expects nothing and hands the outcome to the caller, so a test can also
// check that a header is refused and with which error.
bool ReflectTestModule(const std::vector<FHeaderSource>& Headers, FReflectResult& OutResult, FReflectError& OutError)
{
	return ReflectModule({"Test", "/Script/Test", "TEST_API", {}}, Headers, {EngineManifest()}, OutResult, OutError);
}

// The pointer refers into Result, so Result must outlive it; this holds for the other lookups as
// well.
const FClassDef* FindClass(const FReflectResult& Result, const std::string& Name)
{
	for (const FHeaderDef& Header : Result.Module.Headers)
	{
		for (const FClassDef& Class : Header.Classes)
		{
			if (Class.Name == Name)
			{
				return &Class;
			}
		}
	}
	return nullptr;
}

// Searches only the functions listed in the class itself, not those of its bases. An unknown class
// gives null, just like an unknown function.
const FFunctionDef* FindFunction(const FReflectResult& Result, const std::string& Class, const std::string& Name)
{
	const FClassDef* Found = FindClass(Result, Class);
	if (!Found)
	{
		return nullptr;
	}
	for (const FFunctionDef& Function : Found->Functions)
	{
		if (Function.Name == Name)
		{
			return &Function;
		}
	}
	return nullptr;
}

const FPropertyDef* FindProperty(const FReflectResult& Result, const std::string& Class, const std::string& Name)
{
	const FClassDef* Found = FindClass(Result, Class);
	if (!Found)
	{
		return nullptr;
	}
	for (const FPropertyDef& Property : Found->Properties)
	{
		if (Property.Name == Name)
		{
			return &Property;
		}
	}
	return nullptr;
}

const std::string* FindFile(const FReflectResult& Result, const std::string& Name)
{
	for (const FGeneratedFile& File : Result.Files)
	{
		if (File.Name == Name)
		{
			return &File.Text;
		}
	}
	return nullptr;
}
} // namespace ReflectTest
