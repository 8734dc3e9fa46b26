/*
 * Chooses path separators and matches a text against an object's full name from the end backwards.
 * The match walks from the object to its outermost, taking each name and separator off the tail of
 * the text, then a space and the class name. It stops as soon as the text is used up or differs.
 */
#include "ObjectPath.h"

#include "UObject/Class.h"

namespace
{
bool IsPackage(const UObject* Object)
{
	return Object->GetClass() && Object->GetClass()->HasAnyCastFlag(CASTCLASS_UPackage);
}

enum class EMatch
{
	More,
	Whole,
	Mismatch,
};

// Takes Segment off the end of Remaining; Whole once the text is used up within the segment.
EMatch ConsumeTail(FStringView& Remaining, FStringView Segment)
{
	// A text no longer than the segment only has to match the segment's end, so "Cube" against
	// "MyCube" is Whole: the text may begin in the middle of a name.
	if (Remaining.size() <= Segment.size())
	{
		return EqualsIgnoreCase(Remaining, Segment.substr(Segment.size() - Remaining.size())) ? EMatch::Whole
		                                                                                      : EMatch::Mismatch;
	}
	if (!EqualsIgnoreCase(Remaining.substr(Remaining.size() - Segment.size()), Segment))
	{
		return EMatch::Mismatch;
	}
	Remaining.remove_suffix(Segment.size());
	return EMatch::More;
}
} // namespace

// With C in B, B in A and A in package P, the path is P.A:B.C. Object must have an outer; the
// callers make sure of that first.
TCHAR PathSeparatorBefore(const UObject* Object)
{
	const UObject* Outer = Object->GetOuter();
	return !IsPackage(Outer) && Outer->GetOuter() && IsPackage(Outer->GetOuter()) ? TEXT(':') : TEXT('.');
}

bool FullNameEndsWith(const UObject* Object, FStringView Text)
{
	FStringView Remaining = Text;
	for (const UObject* Current = Object; Current; Current = Current->GetOuter())
	{
		EMatch Match = ConsumeTail(Remaining, Current->GetFName().GetPlainView());
		if (Match == EMatch::More && Current->GetOuter())
		{
			const TCHAR Separator = PathSeparatorBefore(Current);
			Match = ConsumeTail(Remaining, FStringView(&Separator, 1));
		}
		if (Match != EMatch::More)
		{
			return Match == EMatch::Whole;
		}
	}
	EMatch Match = ConsumeTail(Remaining, TEXT(" "));
	if (Match == EMatch::More)
	{
		const UClass* Class = Object->GetClass();
		Match = ConsumeTail(Remaining, Class ? Class->GetFName().GetPlainView() : FStringView(TEXT("None")));
	}
	return Match == EMatch::Whole;
}
