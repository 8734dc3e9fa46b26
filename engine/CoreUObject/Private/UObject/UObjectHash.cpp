/*
 * Threads each object onto three intrusive chains: by name, by outer plus name, and among its
 * outer's inners. Add and Remove recompute the buckets from the object's current name and outer,
 * so neither may change while the object is linked. Add also doubles both bucket arrays once the
 * count reaches their size. Add, Remove and GetInners hold the one non-recursive mutex; the
 * private helpers take no lock and rely on the caller's.
 */
#include "UObjectHash.h"

#include <algorithm>

namespace
{
SIZE_T Mix(uint64 Key)
{
	// The bucket is chosen by the low bits, so spread every input bit into them.
	Key ^= Key >> 33;
	Key *= 0xff51afd7ed558ccdull;
	// Multiplying carries bits upward only, so this second shift brings the high ones down to
	// where the bucket mask looks.
	Key ^= Key >> 33;
	return static_cast<SIZE_T>(Key);
}

// Link addresses the pointer that leads to the current object, so cutting out the head needs no
// separate case. The removed link must be cleared: Add appends without setting HashNextByName and
// needs it null.
void Unlink(std::vector<UObjectBase*>& Buckets, SIZE_T Bucket, UObjectBase* Object, UObjectBase* UObjectBase::*Next)
{
	for (UObjectBase** Link = &Buckets[Bucket]; *Link; Link = &((*Link)->*Next))
	{
		if (*Link == Object)
		{
			*Link = Object->*Next;
			Object->*Next = nullptr;
			return;
		}
	}
}
} // namespace

FUObjectHashTables& FUObjectHashTables::Get()
{
	static FUObjectHashTables* Tables = new FUObjectHashTables();
	return *Tables;
}

// Bucket counts must be powers of two, because BucketOf masks with size - 1; doubling keeps them
// so.
FUObjectHashTables::FUObjectHashTables() : NameBuckets(1024, nullptr), OuterNameBuckets(1024, nullptr) {}

SIZE_T FUObjectHashTables::NameKey(FName Name)
{
	return Mix(static_cast<uint64>(Name.GetComparisonIndex()));
}

SIZE_T FUObjectHashTables::OuterNameKey(const UObjectBase* Outer, FName Name)
{
	return Mix(static_cast<uint64>(reinterpret_cast<UPTRINT>(Outer)) * 31 +
	           static_cast<uint64>(Name.GetComparisonIndex()));
}

// Add counts the new object first, so reaching 1024 objects doubles 1024 buckets to 2048 while
// 1023 are linked. Must run before Add takes a bucket's address, as the arrays are replaced.
void FUObjectHashTables::GrowIfFull()
{
	if (static_cast<SIZE_T>(NumObjects) < NameBuckets.size())
	{
		return;
	}
	std::vector<UObjectBase*> OldNames(NameBuckets.size() * 2, nullptr);
	std::vector<UObjectBase*> OldOuterNames(OuterNameBuckets.size() * 2, nullptr);
	OldNames.swap(NameBuckets);
	OldOuterNames.swap(OuterNameBuckets);
	// Name chains keep their order, which decides which of several equal names is found first.
	std::vector<UObjectBase*> Tails(NameBuckets.size(), nullptr);
	for (UObjectBase* Head : OldNames)
	{
		while (UObjectBase* Object = Head)
		{
			Head = Object->HashNextByName;
			Object->HashNextByName = nullptr;
			// The mask gains one bit, so keys 5 and 1029 share bucket 5 of 1024 but part into 5
			// and 1029 of 2048. No two old chains meet, and appending at the tail keeps the order.
			const SIZE_T Bucket = BucketOf(NameKey(Object->NamePrivate), NameBuckets);
			(Tails[Bucket] ? Tails[Bucket]->HashNextByName : NameBuckets[Bucket]) = Object;
			Tails[Bucket] = Object;
		}
	}
	for (UObjectBase* Head : OldOuterNames)
	{
		while (UObjectBase* Object = Head)
		{
			Head = Object->HashNextByOuterName;
			UObjectBase*& Bucket =
			    OuterNameBuckets[BucketOf(OuterNameKey(Object->OuterPrivate, Object->NamePrivate), OuterNameBuckets)];
			Object->HashNextByOuterName = Bucket;
			Bucket = Object;
		}
	}
}

void FUObjectHashTables::Add(UObjectBase* Object)
{
	std::lock_guard Lock(Mutex);
	++NumObjects;
	GrowIfFull();

	// New objects go to the end of their bucket chains, so that of several objects of one name
	// the first made is the first found.
	UObjectBase** NameLink = &NameBuckets[BucketOf(NameKey(Object->NamePrivate), NameBuckets)];
	while (*NameLink)
	{
		NameLink = &(*NameLink)->HashNextByName;
	}
	*NameLink = Object;

	UObjectBase*& OuterNameBucket =
	    OuterNameBuckets[BucketOf(OuterNameKey(Object->OuterPrivate, Object->NamePrivate), OuterNameBuckets)];
	Object->HashNextByOuterName = OuterNameBucket;
	OuterNameBucket = Object;

	// A reference, so the assignment below changes the head stored in the outer, or in the tables
	// for a null outer.
	UObjectBase*& FirstInner =
	    Object->OuterPrivate ? static_cast<UObjectBase*>(Object->OuterPrivate)->FirstInner : FirstTopLevel;
	Object->NextSibling = FirstInner;
	Object->PrevSibling = nullptr;
	if (FirstInner)
	{
		FirstInner->PrevSibling = Object;
	}
	FirstInner = Object;
}

// Object must be linked: the count drops and the sibling list is rewritten without a check.
void FUObjectHashTables::Remove(UObjectBase* Object)
{
	std::lock_guard Lock(Mutex);
	--NumObjects;
	Unlink(NameBuckets, BucketOf(NameKey(Object->NamePrivate), NameBuckets), Object, &UObjectBase::HashNextByName);
	Unlink(OuterNameBuckets, BucketOf(OuterNameKey(Object->OuterPrivate, Object->NamePrivate), OuterNameBuckets),
	       Object, &UObjectBase::HashNextByOuterName);

	UObjectBase*& FirstInner =
	    Object->OuterPrivate ? static_cast<UObjectBase*>(Object->OuterPrivate)->FirstInner : FirstTopLevel;
	if (Object->PrevSibling)
	{
		Object->PrevSibling->NextSibling = Object->NextSibling;
	}
	else
	{
		FirstInner = Object->NextSibling;
	}
	if (Object->NextSibling)
	{
		Object->NextSibling->PrevSibling = Object->PrevSibling;
	}
	Object->NextSibling = Object->PrevSibling = nullptr;
}

void FUObjectHashTables::GetInners(const UObjectBase* Outer, std::vector<UObjectBase*>& Results, bool bIncludeNested)
{
	std::lock_guard Lock(Mutex);
	// Each outer's list holds its newest inner first; report them in the order they were placed.
	auto AppendInnersOf = [&Results](UObjectBase* First)
	{
		const SIZE_T Start = Results.size();
		for (UObjectBase* Inner = First; Inner; Inner = Inner->NextSibling)
		{
			Results.push_back(Inner);
		}
		std::reverse(Results.begin() + static_cast<std::ptrdiff_t>(Start), Results.end());
	};
	const SIZE_T First = Results.size();
	AppendInnersOf(Outer ? Outer->FirstInner : FirstTopLevel);
	if (!bIncludeNested)
	{
		return;
	}
	// Breadth first: every object found is searched in turn for its own inners.
	for (SIZE_T Index = First; Index < Results.size(); ++Index)
	{
		// Results grows here and may reallocate, hence the index. Inners A and B, with C inside A,
		// give A, B, C; entries the caller already had are not searched.
		AppendInnersOf(Results[Index]->FirstInner);
	}
}
