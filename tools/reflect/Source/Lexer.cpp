/*
 * Splits header text into tokens in a single pass with one position and one line counter. Run
 * decides by the current character what starts there, the Skip methods move past comments,
 * directives and literals, and each token is then cut out between its start and the new position.
 * The first error ends the run with false, and tokens found before it stay in the output.
 */
#include "Lexer.h"

namespace
{
bool IsIdentifierStart(char C)
{
	return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}

bool IsIdentifierChar(char C)
{
	return IsIdentifierStart(C) || (C >= '0' && C <= '9');
}

bool IsDigit(char C)
{
	return C >= '0' && C <= '9';
}

class FLexer
{
public:
	FLexer(const std::string& InFile, const std::string& InText) : File(InFile), Text(InText) {}

	bool Run(std::vector<FToken>& OutTokens, FReflectError& OutError)
	{
		// True until the first token of a line, so an indented '#' still starts a directive. White
		// space and comments leave it alone.
		bool bLineStart = true;
		while (Pos < Text.size())
		{
			const char C = Text[Pos];
			if (C == '\n')
			{
				++Line;
				++Pos;
				bLineStart = true;
				continue;
			}
			if (C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
			{
				++Pos;
				continue;
			}
			if (C == '/' && Peek(1) == '/')
			{
				SkipLine();
				continue;
			}
			if (C == '/' && Peek(1) == '*')
			{
				if (!SkipBlockComment(OutError))
				{
					return false;
				}
				continue;
			}
			if (C == '#' && bLineStart)
			{
				SkipLine();
				continue;
			}
			bLineStart = false;

			FToken Token;
			Token.Line = Line;
			const size_t Start = Pos;
			if (IsIdentifierStart(C))
			{
				while (Pos < Text.size() && IsIdentifierChar(Text[Pos]))
				{
					++Pos;
				}
				Token.Kind = ETokenKind::Identifier;
			}
			else if (IsDigit(C) || (C == '.' && IsDigit(Peek(1))))
			{
				// Any pp-number: digits, letters (suffixes, hex), dots, digit separators and exponent signs.
				while (Pos < Text.size() &&
				       (IsIdentifierChar(Text[Pos]) || Text[Pos] == '.' || Text[Pos] == '\'' ||
				        ((Text[Pos] == '+' || Text[Pos] == '-') && (Text[Pos - 1] == 'e' || Text[Pos - 1] == 'E'))))
				{
					// A sign belongs to the number only right after an exponent letter: `1e-5` is
					// one token, `3-2` is three. Looking back one character stays inside the
					// token, because it starts with a digit or a dot.
					++Pos;
				}
				Token.Kind = ETokenKind::Number;
			}
			else if (C == '"' || C == '\'')
			{
				if (!SkipQuoted(C, OutError))
				{
					return false;
				}
				Token.Kind = C == '"' ? ETokenKind::String : ETokenKind::Character;
			}
			else if (C == ':' && Peek(1) == ':')
			{
				// Kept as one token so that the parser's tests for a single ':' do not fire on a
				// scope operator.
				Pos += 2;
				Token.Kind = ETokenKind::Symbol;
			}
			else if (static_cast<unsigned char>(C) > 0x20 && static_cast<unsigned char>(C) < 0x7F)
			{
				// Other symbols are one character each, so `&&` arrives as two '&' tokens; the
				// parser's check for rvalue references counts on that.
				++Pos;
				Token.Kind = ETokenKind::Symbol;
			}
			else
			{
				return Fail(OutError, "unexpected character in source");
			}
			// The text of a literal includes its quotes.
			Token.Text = Text.substr(Start, Pos - Start);
			OutTokens.push_back(std::move(Token));
		}
		FToken End;
		End.Kind = ETokenKind::End;
		End.Line = Line;
		OutTokens.push_back(End);
		return true;
	}

private:
	char Peek(size_t Offset) const { return Pos + Offset < Text.size() ? Text[Pos + Offset] : '\0'; }

	// Skips to the end of the line; a backslash before the newline continues it, as in a macro.
	void SkipLine()
	{
		// Stops on the newline without consuming it, so that Run counts the line and marks the
		// start of the next one.
		while (Pos < Text.size() && Text[Pos] != '\n')
		{
			if (Text[Pos] == '\\' && Peek(1) == '\n')
			{
				++Line;
				++Pos;
			}
			++Pos;
		}
	}

	bool SkipBlockComment(FReflectError& OutError)
	{
		const int32 StartLine = Line;
		Pos += 2;
		while (Pos < Text.size())
		{
			if (Text[Pos] == '*' && Peek(1) == '/')
			{
				Pos += 2;
				return true;
			}
			if (Text[Pos] == '\n')
			{
				++Line;
			}
			++Pos;
		}
		// Reports the line where the comment opened rather than the end of the file.
		Line = StartLine;
		return Fail(OutError, "comment is not closed");
	}

	bool SkipQuoted(char Quote, FReflectError& OutError)
	{
		++Pos;
		while (Pos < Text.size() && Text[Pos] != '\n')
		{
			// Steps over the escaped character too, so `\"` does not end the literal. An escaped
			// newline continues it on the next line and must be counted.
			if (Text[Pos] == '\\')
			{
				Line += Peek(1) == '\n' ? 1 : 0;
				Pos += 2;
				continue;
			}
			if (Text[Pos] == Quote)
			{
				++Pos;
				return true;
			}
			++Pos;
		}
		return Fail(OutError, Quote == '"' ? "string literal is not closed" : "character literal is not closed");
	}

	bool Fail(FReflectError& OutError, const char* Message) const
	{
		OutError = {File, Line, Message};
		return false;
	}

	const std::string& File;
	const std::string& Text;
	size_t Pos = 0;
	int32 Line = 1;
};
} // namespace

bool Tokenize(const std::string& File, const std::string& Text, std::vector<FToken>& OutTokens, FReflectError& OutError)
{
	OutTokens.clear();
	return FLexer(File, Text).Run(OutTokens, OutError);
}
