#pragma once

#include "CoreTypes.h"

#include <functional>
#include <utility>
#include <vector>

template <typename FuncType>
class TDelegate;

// A single-cast delegate: a callable bound to an object, a function or a lambda.
template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
public:
	TDelegate() = default;

	template <typename UserClass>
	static TDelegate CreateRaw(UserClass* Object, RetType (UserClass::*Method)(ParamTypes...))
	{
		return TDelegate([Object, Method](ParamTypes... Params) { return (Object->*Method)(Params...); });
	}

	static TDelegate CreateStatic(RetType (*Function)(ParamTypes...)) { return TDelegate(Function); }

	template <typename FunctorType>
	static TDelegate CreateLambda(FunctorType&& Functor)
	{
		return TDelegate(std::forward<FunctorType>(Functor));
	}

	bool IsBound() const { return static_cast<bool>(Callable); }
	void Unbind() { Callable = nullptr; }
	RetType Execute(ParamTypes... Params) const { return Callable(Params...); }
	void ExecuteIfBound(ParamTypes... Params) const
	{
		if (Callable)
		{
			Callable(Params...);
		}
	}

private:
	template <typename FunctorType>
	explicit TDelegate(FunctorType&& Functor) : Callable(std::forward<FunctorType>(Functor))
	{
	}

	std::function<RetType(ParamTypes...)> Callable;
};

class FDelegateHandle
{
public:
	FDelegateHandle() = default;
	explicit FDelegateHandle(uint64 InId) : Id(InId) {}
	bool IsValid() const { return Id != 0; }
	bool operator==(const FDelegateHandle& Other) const { return Id == Other.Id; }

private:
	uint64 Id = 0;
};

template <typename FuncType>
class TMulticastDelegate;

// A list of callables run in the order they were added.
template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	template <typename FunctorType>
	FDelegateHandle AddLambda(FunctorType&& Functor)
	{
		Entries.push_back({++LastId, std::function<void(ParamTypes...)>(std::forward<FunctorType>(Functor))});
		return FDelegateHandle(LastId);
	}

	void Remove(FDelegateHandle Handle)
	{
		std::erase_if(Entries, [Handle](const FEntry& Entry) { return FDelegateHandle(Entry.Id) == Handle; });
	}

	void Broadcast(ParamTypes... Params) const
	{
		// A copy, so that a callable may add or remove entries while it runs.
		const std::vector<FEntry> Snapshot = Entries;
		for (const FEntry& Entry : Snapshot)
		{
			Entry.Callable(Params...);
		}
	}

private:
	struct FEntry
	{
		uint64 Id;
		std::function<void(ParamTypes...)> Callable;
	};

	std::vector<FEntry> Entries;
	uint64 LastId = 0;
};

using FSimpleMulticastDelegate = TMulticastDelegate<void()>;
