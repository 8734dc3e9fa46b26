/*
 * Represents one token as kind, text and line; a default-constructed one is an empty End token.
 */
#pragma once

#include "CoreTypes.h"

#include <string>

enum class ETokenKind : uint8
{
	Identifier,
	Number,
	String,
	Character,
	Symbol,
	End,
};

struct FToken
{
	ETokenKind Kind = ETokenKind::End;
	std::string Text;
	int32 Line = 0;

	bool Is(const char* InText) const
	{
		/* Literals never match, so a String token with Text "{" isn't mistaken for the symbol. */
		return Kind != ETokenKind::String && Kind != ETokenKind::Character && Text == InText;
	}
	bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
};
