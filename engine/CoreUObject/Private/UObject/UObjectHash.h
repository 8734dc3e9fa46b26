#pragma once

#include "UObject/Object.h"

#include <mutex>
#include <vector>

// The object hash: every constructed object by name, by (outer, name), and in the list of its
// outer's inner objects, all through links inside the objects, so adding, removing and finding
// take constant time whatever the number of objects. One lock guards it all.
class FUObjectHashTables
{
public:
	// Created on first use and never destroyed, so objects may leave it during static shut-down.
	static FUObjectHashTables& Get();

	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);

	// Runs Visit on each object of that name (with bAnyOuter, in any outer; else in Outer) until
	// it returns true; gives that object or nullptr. Runs under the lock: Visit must not come
	// back into the hash.
	template <typename FunctorType>
	UObjectBase* FindFirst(FName Name, const UObjectBase* Outer, bool bAnyOuter, FunctorType&& Visit)
	{
		std::lock_guard Lock(Mutex);
		if (bAnyOuter)
		{
			for (UObjectBase* Object = NameBuckets[BucketOf(NameKey(Name), NameBuckets)]; Object;
			     Object = Object->HashNextByName)
			{
				if (Object->NamePrivate == Name && Visit(Object))
				{
					return Object;
				}
			}
			return nullptr;
		}
		for (UObjectBase* Object = OuterNameBuckets[BucketOf(OuterNameKey(Outer, Name), OuterNameBuckets)]; Object;
		     Object = Object->HashNextByOuterName)
		{
			if (Object->NamePrivate == Name && Object->OuterPrivate == Outer && Visit(Object))
			{
				return Object;
			}
		}
		return nullptr;
	}

	void GetInners(const UObjectBase* Outer, std::vector<UObjectBase*>& Results, bool bIncludeNested);

private:
	FUObjectHashTables();

	static SIZE_T NameKey(FName Name);
	static SIZE_T OuterNameKey(const UObjectBase* Outer, FName Name);
	static SIZE_T BucketOf(SIZE_T Key, const std::vector<UObjectBase*>& Buckets) { return Key & (Buckets.size() - 1); }
	void GrowIfFull();

	std::mutex Mutex;
	std::vector<UObjectBase*> NameBuckets;
	std::vector<UObjectBase*> OuterNameBuckets;
	// Objects without an outer (packages) are listed here as the inners of nothing.
	UObjectBase* FirstTopLevel = nullptr;
	int32 NumObjects = 0;
};
