#pragma once

#include "Reflector.h"

#include <string>
#include <vector>

// The two modules the tests reflect: the fixture engine headers (Fixtures/Engine) and the game's
// eight headers, which derive from them.
namespace ReflectTest
{
std::vector<FHeaderSource> EngineHeaders();
std::vector<FHeaderSource> GameHeaders();
FReflectOptions EngineOptions();
FReflectOptions GameOptions();

// Reflected once per process; a failure there fails the test that asked.
const FReflectResult& Engine();
const FManifest& EngineManifest();
const FReflectResult& Game();

// Reflects headers of a "Test" module (package /Script/Test, TEST_API) against the engine fixtures.
bool ReflectTestModule(const std::vector<FHeaderSource>& Headers, FReflectResult& OutResult, FReflectError& OutError);

const FClassDef* FindClass(const FReflectResult& Result, const std::string& Name);
const FFunctionDef* FindFunction(const FReflectResult& Result, const std::string& Class, const std::string& Name);
const FPropertyDef* FindProperty(const FReflectResult& Result, const std::string& Class, const std::string& Name);
const std::string* FindFile(const FReflectResult& Result, const std::string& Name);
} // namespace ReflectTest
