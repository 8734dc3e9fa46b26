#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Object.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/Package.h"
#include "UObject/PackageLoader.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
