#pragma once

#include "UObject/Class.h"

// A class reference restricted to T and the classes derived from it; laid out as a plain UClass*,
// so a class property can hold one. A class that is not a T becomes nullptr.
template <class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* InClass) : Class(Admit(InClass)) {}

	TSubclassOf& operator=(UClass* InClass)
	{
		Class = Admit(InClass);
		return *this;
	}

	UClass* Get() const { return Class; }
	UClass* operator*() const { return Class; }
	UClass* operator->() const { return Class; }
	operator UClass*() const { return Class; }

	T* GetDefaultObject() const { return Class ? static_cast<T*>(Class->GetDefaultObject()) : nullptr; }

private:
	static UClass* Admit(UClass* InClass)
	{
		return InClass && InClass->IsChildOf(T::StaticClass()) ? InClass : nullptr;
	}

	UClass* Class = nullptr;
};
