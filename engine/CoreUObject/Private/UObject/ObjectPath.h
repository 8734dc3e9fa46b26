#pragma once

#include "CoreMinimal.h"

class UObject;

// The separator written before an object in its path name: ":" when its outer is not a package
// but lies directly in one, else ".".
TCHAR PathSeparatorBefore(const UObject* Object);

// Whether the object's full name ("ClassName PathName") ends with Text, letter case ignored;
// compares in place, without building the name.
bool FullNameEndsWith(const UObject* Object, FStringView Text);
