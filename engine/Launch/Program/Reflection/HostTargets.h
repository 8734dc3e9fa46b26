#pragma once

#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"

class UObject;
class UClass;
class UFunction;
class UProperty;
class FHostSession;

// What the host's reflection commands act on: "TARGET.MEMBER", where TARGET is a class's reflected
// name (standing for its default object) or a name the game has registered, such as "player".
namespace HostTargets
{
using FResolver = TDelegate<UObject*()>;

// Makes Name (letter case ignored) stand for the object Resolver gives at the time of the command.
void RegisterNamedTarget(FStringView Name, const FResolver& Resolver);

// Splits "TARGET.MEMBER" at its last "." and finds the target object; writes an error line and
// gives nullptr when either part is missing or no such target exists.
UObject* Resolve(FStringView Text, FHostSession& Session, FString& OutTargetName, FString& OutMemberName);

// The reflected property of that name in the class or its super classes, or nullptr.
UProperty* FindProperty(const UClass* Class, FStringView Name);

// The host's name for a property's kind: float, int, bool, struct FVector, str, class or object.
FString KindName(const UProperty* Property);
} // namespace HostTargets
