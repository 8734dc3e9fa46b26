#pragma once

class UObject;
class UObjectRedirector;

// The redirectors in memory, so that an object leaving memory can be taken out of the
// redirectors that point at it: a destination is a plain pointer, and a redirector often outlives
// the package that its destination was loaded with.
namespace RedirectorList
{
void Add(UObjectRedirector* Redirector);
void Remove(UObjectRedirector* Redirector);
// Clears the destination of every redirector that points at Object or at an object inside it.
void ForgetDestinationsIn(const UObject* Object);
} // namespace RedirectorList
