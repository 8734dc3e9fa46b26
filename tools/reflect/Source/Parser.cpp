/*
 * Reads the reflected classes of a header by recursive descent over its token list. ParseHeader
 * tokenizes the text and FParser walks it with one cursor: ParseFile looks for UCLASS, ParseClass
 * reads the declaration line, and ParseMembers hands each member to the property, function or
 * skipping code. A failing method records the error and returns false, and its callers return at
 * once, so the first error is the one reported. Specifiers and access are stored as written; flags
 * are derived later.
 */
#include "Parser.h"

#include "Lexer.h"

#include <initializer_list>

namespace
{
// Accepts an identifier that has something before the suffix: `ENGINE_API` passes, `_API` alone
// does not.
bool IsApiMacro(const FToken& Token)
{
	const std::string& Text = Token.Text;
	return Token.IsIdentifier() && Text.size() > 4 && Text.compare(Text.size() - 4, 4, "_API") == 0;
}

bool IsOneOf(const FToken& Token, std::initializer_list<const char*> Texts)
{
	for (const char* Text : Texts)
	{
		if (Token.Is(Text))
		{
			return true;
		}
	}
	return false;
}

// Markers the generator reads inside a reflected class, and those it never accepts.
bool IsMemberMarker(const FToken& Token)
{
	return Token.IsIdentifier() && IsOneOf(Token, {"UPROPERTY", "UFUNCTION", "GENERATED_BODY"});
}

bool IsUnsupportedMarker(const FToken& Token)
{
	return Token.IsIdentifier() &&
	       IsOneOf(Token, {"USTRUCT", "UENUM", "UINTERFACE", "UDELEGATE", "UMETA", "UPARAM", "GENERATED_UCLASS_BODY",
	                       "GENERATED_USTRUCT_BODY", "GENERATED_IINTERFACE_BODY", "GENERATED_UINTERFACE_BODY"});
}

// Used in messages; the end of the file has no spelling to quote.
std::string Describe(const FToken& Token)
{
	return Token.Kind == ETokenKind::End ? std::string("end of file") : "'" + Token.Text + "'";
}

// Owns the tokens but only refers to the file name and the error, which must outlive it. The token
// list does not change while parsing, so references returned by Peek and Next stay valid as the
// cursor moves.
class FParser
{
public:
	FParser(const std::string& InFile, std::vector<FToken>&& InTokens, FReflectError& InError)
	    : File(InFile), Tokens(std::move(InTokens)), Error(InError)
	{
	}

	bool ParseFile(std::vector<FClassDef>& OutClasses)
	{
		// Counts open braces outside reflected classes. A namespace body raises it as well, so a
		// UCLASS inside a namespace is refused.
		int32 Depth = 0;
		while (Peek().Kind != ETokenKind::End)
		{
			const FToken& Token = Peek();
			if (Token.IsIdentifier() && Token.Is("UCLASS"))
			{
				if (Depth > 0)
				{
					return Fail(Token, "UCLASS is only read at file scope");
				}
				FClassDef Class;
				if (!ParseClass(Class))
				{
					return false;
				}
				OutClasses.push_back(std::move(Class));
				// ParseClass has consumed the declaration up to its ';', so nothing is left to
				// step over and its braces do not touch Depth.
				continue;
			}
			if (IsMemberMarker(Token))
			{
				return Fail(Token, "'" + Token.Text + "' outside a class declared with UCLASS");
			}
			if (IsUnsupportedMarker(Token))
			{
				return Fail(Token, "'" + Token.Text + "' is not supported by the reflection generator");
			}
			// In the branch below, the depth is lowered only when the token really is '}', because
			// the comparison comes first.
			if (Token.Is("{"))
			{
				++Depth;
			}
			else if (Token.Is("}") && --Depth < 0)
			{
				return Fail(Token, "'}' without a matching '{'");
			}
			Next();
		}
		return true;
	}

private:
	// Looking past the end gives the final End token, so lookahead needs no bounds check. It
	// relies on the token list having at least that token.
	const FToken& Peek(size_t Offset = 0) const
	{
		const size_t Index = Cursor + Offset;
		return Index < Tokens.size() ? Tokens[Index] : Tokens.back();
	}

	const FToken& Next()
	{
		const FToken& Token = Peek();
		// The cursor stops on the End token, so loops that test for the end are sure to see it.
		if (Cursor + 1 < Tokens.size())
		{
			++Cursor;
		}
		return Token;
	}

	// Consumes the token only if it matches. Callers ignore the result where the token is
	// optional, as with `final` or a stray ';'.
	bool Match(const char* Text)
	{
		if (Peek().Is(Text))
		{
			Next();
			return true;
		}
		return false;
	}

	bool Expect(const char* Text, const std::string& Context)
	{
		if (Match(Text))
		{
			return true;
		}
		return Fail(Peek(), "expected '" + std::string(Text) + "' " + Context + ", found " + Describe(Peek()));
	}

	bool ExpectIdentifier(std::string& OutName, const std::string& Context)
	{
		if (!Peek().IsIdentifier())
		{
			return Fail(Peek(), "expected " + Context + ", found " + Describe(Peek()));
		}
		OutName = Next().Text;
		return true;
	}

	bool Fail(const FToken& At, const std::string& Message)
	{
		Error = {File, At.Line, Message};
		return false;
	}

	// For errors that belong to an earlier line than the current token, such as the start of an
	// unclosed class.
	bool Fail(int32 Line, const std::string& Message)
	{
		Error = {File, Line, Message};
		return false;
	}

	// Consumes a bracketed group starting at the current opening bracket, appending its text.
	bool SkipGroup(std::string* OutText)
	{
		std::vector<char> Open;
		const int32 StartLine = Peek().Line;
		// The first token must be an opening bracket: it fills Open, and the loop ends when its
		// partner empties it again.
		do
		{
			const FToken& Token = Peek();
			if (Token.Kind == ETokenKind::End)
			{
				return Fail(StartLine, "'" + std::string(1, Open.empty() ? '(' : Open.front()) + "' is not closed");
			}
			if (!TrackBracket(Token, Open))
			{
				return false;
			}
			// Tokens are joined without the white space between them: `(A = 1, B)` becomes
			// `(A=1,B)`.
			if (OutText)
			{
				*OutText += Token.Text;
			}
			Next();
		} while (!Open.empty());
		return true;
	}

	// Pushes an opening bracket or pops its partner; a closing bracket that pairs with nothing is an error.
	bool TrackBracket(const FToken& Token, std::vector<char>& Open)
	{
		// Brackets inside string and character literals are part of those tokens and do not count.
		if (Token.Kind != ETokenKind::Symbol || Token.Text.size() != 1)
		{
			return true;
		}
		const char C = Token.Text[0];
		if (C == '(' || C == '[' || C == '{')
		{
			Open.push_back(C);
			return true;
		}
		if (C == ')' || C == ']' || C == '}')
		{
			const char Partner = C == ')' ? '(' : C == ']' ? '[' : '{';
			// The innermost open bracket must be the partner, so `(]` fails at the ']' and not at
			// the end of the file.
			if (Open.empty() || Open.back() != Partner)
			{
				return Fail(Token, "'" + Token.Text + "' without a matching '" + std::string(1, Partner) + "'");
			}
			Open.pop_back();
		}
		return true;
	}

	bool ParseSpecifiers(const std::string& Marker, std::vector<FSpecifier>& OutSpecifiers)
	{
		if (!Expect("(", "after " + Marker))
		{
			return false;
		}
		// An empty list is valid. After a comma another specifier is required, so a trailing comma
		// is an error.
		if (Match(")"))
		{
			return true;
		}
		while (true)
		{
			FSpecifier Specifier;
			// Kept per specifier, so that the flag derivation can report the right line of a list
			// spread over several.
			Specifier.Line = Peek().Line;
			if (!ExpectIdentifier(Specifier.Key, "a specifier in " + Marker + "(...)"))
			{
				return false;
			}
			if (Match("="))
			{
				Specifier.bHasValue = true;
				const FToken& Value = Peek();
				if (Value.Is("("))
				{
					if (!SkipGroup(&Specifier.Value))
					{
						return false;
					}
				}
				else if (Value.Kind == ETokenKind::Identifier || Value.Kind == ETokenKind::Number ||
				         Value.Kind == ETokenKind::String)
				{
					Specifier.Value = Next().Text;
				}
				else
				{
					return Fail(Value, "expected a value for '" + Specifier.Key + "', found " + Describe(Value));
				}
			}
			OutSpecifiers.push_back(std::move(Specifier));
			if (Match(")"))
			{
				return true;
			}
			if (!Expect(",", "between specifiers of " + Marker))
			{
				return false;
			}
		}
	}

	bool ParseClass(FClassDef& Class)
	{
		// Expects the cursor on UCLASS and leaves it after the closing ';'.
		Class.Line = Next().Line;
		if (!ParseSpecifiers("UCLASS", Class.Specifiers))
		{
			return false;
		}
		if (!Peek().Is("class"))
		{
			return Fail(Peek(), "UCLASS must be followed by a class declaration, found " + Describe(Peek()));
		}
		Next();
		// The second test tells the macro from a class whose own name ends in _API: in `class
		// U_API : public UObject`, ':' follows, so `U_API` is taken as the name.
		if (IsApiMacro(Peek()) && Peek(1).IsIdentifier())
		{
			Class.bHasApi = true;
			Class.ApiMacro = Next().Text;
		}
		if (!ExpectIdentifier(Class.Name, "the class name"))
		{
			return false;
		}
		// ReflectedName drops the first letter, so a second one must remain.
		if (Class.Name.size() < 2 || (Class.Name[0] != 'A' && Class.Name[0] != 'U'))
		{
			return Fail(Class.Line, "reflected class '" + Class.Name + "' must be named with the prefix 'A' or 'U'");
		}
		Match("final");
		if (!Peek().Is(":"))
		{
			return Fail(Peek(), "reflected class '" + Class.Name + "' must derive from a reflected class");
		}
		Next();
		if (!Peek().Is("public"))
		{
			return Fail(Peek(), "reflected class '" + Class.Name + "' must derive publicly from its base");
		}
		Next();
		if (!ExpectIdentifier(Class.SuperName, "the base class name"))
		{
			return false;
		}
		// Further bases may only be native interfaces, which the reflection does not describe.
		while (Match(","))
		{
			const FToken& Interface = Peek(1);
			if (!Peek().Is("public") || !Interface.IsIdentifier() || Interface.Text.size() < 2 ||
			    Interface.Text[0] != 'I' || Interface.Text[1] < 'A' || Interface.Text[1] > 'Z')
			{
				return Fail(Peek(), "reflected class '" + Class.Name +
				                        "' must derive from exactly one class; further bases must be public native "
				                        "interfaces (prefix I)");
			}
			Next();
			Next();
		}
		if (!Expect("{", "after the base class of '" + Class.Name + "'"))
		{
			return false;
		}
		if (!ParseMembers(Class))
		{
			return false;
		}
		// ParseMembers stops on the closing '}' without consuming it.
		Next();
		return Expect(";", "after the declaration of '" + Class.Name + "'");
	}

	bool ParseMembers(FClassDef& Class)
	{
		// Members of a C++ class are private until a section says otherwise.
		EAccess Access = EAccess::Private;
		while (true)
		{
			const FToken& Token = Peek();
			if (Token.Kind == ETokenKind::End)
			{
				return Fail(Class.Line, "class '" + Class.Name + "' is not closed");
			}
			if (Token.Is("}"))
			{
				break;
			}
			// The ':' is required too, so that only a section label changes the access.
			if (IsOneOf(Token, {"public", "protected", "private"}) && Peek(1).Is(":"))
			{
				Access = Token.Is("public")      ? EAccess::Public
				         : Token.Is("protected") ? EAccess::Protected
				                                 : EAccess::Private;
				Next();
				Next();
				continue;
			}
			if (Token.Is("GENERATED_BODY"))
			{
				// Lines count from 1, so 0 means no body has been seen.
				if (Class.BodyLine != 0)
				{
					return Fail(Token, "class '" + Class.Name + "' has a second GENERATED_BODY()");
				}
				// The header printer builds the macro name from this line, so it has to be that of
				// the marker itself.
				Class.BodyLine = Token.Line;
				Next();
				if (!Expect("(", "after GENERATED_BODY") || !Expect(")", "after GENERATED_BODY("))
				{
					return false;
				}
				Match(";");
				// The generated body ends in the public section.
				Access = EAccess::Public;
				continue;
			}
			if (Token.Is("UPROPERTY"))
			{
				FPropertyDef Property;
				Property.Access = Access;
				if (!ParseProperty(Property))
				{
					return false;
				}
				Class.Properties.push_back(std::move(Property));
				continue;
			}
			if (Token.Is("UFUNCTION"))
			{
				FFunctionDef Function;
				Function.Access = Access;
				if (!ParseFunction(Class, Function))
				{
					return false;
				}
				Class.Functions.push_back(std::move(Function));
				continue;
			}
			if (Token.Is("UCLASS") || IsUnsupportedMarker(Token))
			{
				return Fail(Token, "'" + Token.Text + "' is not supported inside a class");
			}
			if (!ParseOtherMember(Class))
			{
				return false;
			}
		}
		if (Class.BodyLine == 0)
		{
			return Fail(Class.Line, "class '" + Class.Name + "' has no GENERATED_BODY()");
		}
		return true;
	}

	// A member without a marker: only constructors matter, the rest is skipped.
	bool ParseOtherMember(FClassDef& Class)
	{
		// Only looks ahead; SkipMember below consumes the member from its start, whether or not it
		// was a constructor.
		size_t Offset = 0;
		while (Peek(Offset).Is("explicit") || IsApiMacro(Peek(Offset)))
		{
			++Offset;
		}
		if (Peek(Offset).Is(Class.Name.c_str()) && Peek(Offset + 1).Is("("))
		{
			const size_t Params = Offset + 2;
			EConstructorKind Kind = EConstructorKind::None;
			if (Peek(Params).Is(")"))
			{
				Kind = EConstructorKind::Default;
			}
			else if (Peek(Params).Is("const") && Peek(Params + 1).Is("FObjectInitializer") && Peek(Params + 2).Is("&"))
			{
				// The parameter's name and default argument do not matter, but it must be the only parameter.
				size_t End = Params + 3;
				// Tracks parentheses in a default argument. In `= FObjectInitializer::Get())` the
				// first '(' raises it to 1, the next ')' brings it back to 0, and the last ')'
				// ends the parameter list.
				int32 Depth = 0;
				while (Peek(End).Kind != ETokenKind::End && !(Depth == 0 && (Peek(End).Is(")") || Peek(End).Is(","))))
				{
					Depth += Peek(End).Is("(") ? 1 : Peek(End).Is(")") ? -1 : 0;
					++End;
				}
				// Stopping at a comma instead means a second parameter, and the kind stays None.
				if (Peek(End).Is(")"))
				{
					Kind = EConstructorKind::ObjectInitializer;
				}
			}
			// The object-initializer constructor wins: it is the one the engine can pass its initializer to.
			if (Kind > Class.Constructor)
			{
				// Depends on the order of EConstructorKind: None, Default, ObjectInitializer.
				// Whichever order the class declares its constructors in, the highest kind stays.
				Class.Constructor = Kind;
			}
		}
		return SkipMember();
	}

	// Skips one member declaration: up to a ';' or a closed body at the outermost level.
	bool SkipMember()
	{
		std::vector<char> Open;
		const int32 StartLine = Peek().Line;
		while (true)
		{
			const FToken& Token = Peek();
			if (Token.Kind == ETokenKind::End)
			{
				return Fail(StartLine, "declaration is not closed");
			}
			// Tested at every depth, so a marker in a nested type, or one swallowed after a
			// missing ';', is reported instead of being skipped unread.
			if (IsMemberMarker(Token) || Token.Is("UCLASS") || IsUnsupportedMarker(Token))
			{
				return Fail(Token, "'" + Token.Text + "' is only read directly inside a class declared with UCLASS");
			}
			// This brace closes the class, so it is left for ParseMembers. The test must come
			// before TrackBracket, which would call it unmatched.
			if (Open.empty() && Token.Is("}"))
			{
				return true;
			}
			if (Open.empty() && Token.Is(";"))
			{
				Next();
				return true;
			}
			if (!TrackBracket(Token, Open))
			{
				return false;
			}
			Next();
			// A body ends the member without a ';', as in `void F() {}`. For a nested type the ';'
			// after the brace is taken along.
			if (Open.empty() && Token.Is("}"))
			{
				Match(";");
				return true;
			}
		}
	}

	// Reads an optional const, an optional `class`, the type name, then '*' and '&'. What only
	// serves the error messages.
	bool ParseType(FTypeDef& Type, const std::string& What)
	{
		Type.bConst = Match("const");
		Match("class");
		const FToken& Token = Peek();
		if (!Token.IsIdentifier())
		{
			return Fail(Token, "expected the type of " + What + ", found " + Describe(Token));
		}
		Next();
		bool bPointer = false;
		if (Token.Is("float"))
		{
			Type.Kind = EValueKind::Float;
		}
		else if (Token.Is("int32"))
		{
			Type.Kind = EValueKind::Int;
		}
		else if (Token.Is("bool"))
		{
			Type.Kind = EValueKind::Bool;
		}
		else if (Token.Is("FString"))
		{
			Type.Kind = EValueKind::Str;
		}
		else if (Token.Is("FVector"))
		{
			Type.Kind = EValueKind::Struct;
			Type.ClassName = "FVector";
		}
		else if (Token.Is("TSubclassOf"))
		{
			Type.Kind = EValueKind::Class;
			// A TSubclassOf is held by value, so no '*' is asked for, unlike `UClass*`.
			Type.bSubclassOf = true;
			if (!Expect("<", "after TSubclassOf") ||
			    !ExpectIdentifier(Type.ClassName, "a class name in TSubclassOf<>") ||
			    !Expect(">", "after the class of TSubclassOf"))
			{
				return false;
			}
		}
		else if (Token.Is("UClass"))
		{
			// This branch must stand before the prefix test below, which `UClass` would also pass
			// and so be taken for an ordinary object.
			Type.Kind = EValueKind::Class;
			Type.ClassName = "UObject";
			bPointer = true;
		}
		else if ((Token.Text[0] == 'U' || Token.Text[0] == 'A') && Token.Text.size() > 1 && Token.Text[1] >= 'A' &&
		         Token.Text[1] <= 'Z')
		{
			// The second capital separates class names such as `AActor` from other words that
			// begin with U or A.
			Type.Kind = EValueKind::Object;
			Type.ClassName = Token.Text;
			bPointer = true;
		}
		else
		{
			return Fail(Token,
			            "type '" + Token.Text + "' of " + What + " is not supported by the reflection generator");
		}
		if (bPointer && !Match("*"))
		{
			return Fail(Peek(), "'" + Token.Text + "' in " + What + " must be held by pointer");
		}
		// Refuses pointers to plain values, pointers to pointers and a const after the type:
		// `float*`, `AActor**` and `int32 const` all fail here.
		if (Peek().Is("*") || Peek().Is("const"))
		{
			return Fail(Peek(), "the type of " + What + " is not supported by the reflection generator");
		}
		if (Match("&"))
		{
			Type.bReference = true;
			if (Peek().Is("&"))
			{
				return Fail(Peek(), "rvalue references are not supported in " + What);
			}
		}
		return true;
	}

	bool ParseProperty(FPropertyDef& Property)
	{
		Property.Line = Next().Line;
		if (!ParseSpecifiers("UPROPERTY", Property.Specifiers))
		{
			return false;
		}
		// Has to come before ParseType, which would accept a leading const and give a less precise
		// message later.
		if (IsOneOf(Peek(), {"static", "const", "mutable", "constexpr"}))
		{
			return Fail(Peek(), "a '" + Peek().Text + "' member cannot be a reflected property");
		}
		// Replaces the marker's line, so that later errors point at the declaration.
		Property.Line = Peek().Line;
		// Needs three tokens to recognise `uint8 bFlag : 1`. A plain uint8 or uint32 member goes
		// on to ParseType, which does not accept it.
		if ((Peek().Is("uint8") || Peek().Is("uint32")) && Peek(1).IsIdentifier() && Peek(2).Is(":"))
		{
			Next();
			Property.Type.Kind = EValueKind::BitfieldBool;
			Property.Name = Next().Text;
			Next();
			if (!Peek().Is("1"))
			{
				return Fail(Peek(), "bit-field property '" + Property.Name + "' must be one bit wide");
			}
			Next();
		}
		else
		{
			if (!ParseType(Property.Type, "a property"))
			{
				return false;
			}
			if (Property.Type.bReference || Property.Type.bConst)
			{
				return Fail(Property.Line, "a reflected property cannot be a reference or const");
			}
			if (!ExpectIdentifier(Property.Name, "the property name"))
			{
				return false;
			}
		}
		if (Peek().Is("["))
		{
			return Fail(Peek(), "property '" + Property.Name + "' is an array; arrays are not supported");
		}
		if (Peek().Is(","))
		{
			return Fail(Peek(), "declare one property per UPROPERTY");
		}
		if (Peek().Is(":"))
		{
			return Fail(Peek(), "only uint8 and uint32 bit-fields can be reflected");
		}
		if (Peek().Is("=") || Peek().Is("{"))
		{
			// Leaves the cursor on the ';', which the last line then requires.
			if (!SkipInitializer())
			{
				return false;
			}
		}
		return Expect(";", "after property '" + Property.Name + "'");
	}

	// A default member initializer or default argument: everything up to a stop token at the outermost level.
	bool SkipInitializer(bool bInParameterList = false)
	{
		std::vector<char> Open;
		const int32 StartLine = Peek().Line;
		while (true)
		{
			const FToken& Token = Peek();
			if (Token.Kind == ETokenKind::End)
			{
				return Fail(StartLine, "initializer is not closed");
			}
			// Must precede TrackBracket, where the ')' that ends a parameter list would count as
			// unmatched. In `= FVector(1, 2)` the comma is passed over, because the '(' is still
			// open.
			if (Open.empty() && (bInParameterList ? (Token.Is(",") || Token.Is(")")) : Token.Is(";")))
			{
				return true;
			}
			if (!TrackBracket(Token, Open))
			{
				return false;
			}
			Next();
		}
	}

	bool ParseFunction(const FClassDef& Class, FFunctionDef& Function)
	{
		Function.Line = Next().Line;
		if (!ParseSpecifiers("UFUNCTION", Function.Specifiers))
		{
			return false;
		}
		Function.Line = Peek().Line;
		// The keywords may come in any order. An API macro on a single function is dropped, since
		// FFunctionDef has no place for it.
		while (true)
		{
			if (Match("static"))
			{
				Function.bStatic = true;
			}
			else if (Match("virtual"))
			{
				Function.bVirtual = true;
			}
			else if (IsApiMacro(Peek()))
			{
				Next();
			}
			else
			{
				break;
			}
		}
		// Checked before the return type is read, or the class name would be parsed as one and the
		// message would ask for a pointer.
		if (Peek().Is(Class.Name.c_str()) && Peek(1).Is("("))
		{
			return Fail(Peek(), "a constructor cannot be a UFUNCTION");
		}
		if (!Match("void"))
		{
			Function.bHasReturn = true;
			if (!ParseType(Function.ReturnType, "a return value"))
			{
				return false;
			}
			// Applies to a pointee as well: returning `const AActor*` is refused because its const
			// sets bConst.
			if (Function.ReturnType.bReference || Function.ReturnType.bConst || Function.ReturnType.bSubclassOf)
			{
				return Fail(Function.Line, "return type is not supported by the reflection generator; return by value");
			}
		}
		if (!ExpectIdentifier(Function.Name, "the function name"))
		{
			return false;
		}
		if (Function.Name == "operator")
		{
			return Fail(Function.Line, "an operator cannot be a UFUNCTION");
		}
		if (!Expect("(", "after the function name '" + Function.Name + "'") || !ParseParameters(Function))
		{
			return false;
		}
		while (true)
		{
			if (Match("const"))
			{
				Function.bConst = true;
			}
			else if (Match("override") || Match("final"))
			{
				// Both words are legal only on virtual functions, so the function counts as
				// virtual even where the keyword is left out.
				Function.bVirtual = true;
			}
			else if (!Match("noexcept"))
			{
				break;
			}
		}
		// Covers `= 0`, `= delete` and `= default` alike.
		if (Peek().Is("="))
		{
			return Fail(Peek(), "function '" + Function.Name + "' must have a native body to be a UFUNCTION");
		}
		// Waits until here because const and override follow the parameter list.
		if (Function.bStatic && (Function.bConst || Function.bVirtual))
		{
			return Fail(Function.Line, "static function '" + Function.Name + "' cannot be const or virtual");
		}
		if (Peek().Is("{"))
		{
			// An inline body is passed over by its brackets alone, and its text is not kept.
			if (!SkipGroup(nullptr))
			{
				return false;
			}
			Match(";");
			return true;
		}
		return Expect(";", "after the declaration of '" + Function.Name + "'");
	}

	bool ParseParameters(FFunctionDef& Function)
	{
		if (Match(")"))
		{
			return true;
		}
		while (true)
		{
			FPropertyDef Param;
			Param.Line = Peek().Line;
			const std::string What = "a parameter of '" + Function.Name + "'";
			if (!ParseType(Param.Type, What))
			{
				return false;
			}
			const FTypeDef& Type = Param.Type;
			if (Type.bSubclassOf)
			{
				return Fail(Param.Line, "TSubclassOf parameters are not supported; declare the parameter as UClass*");
			}
			if (Type.bReference && (Type.Kind == EValueKind::Object || Type.Kind == EValueKind::Class))
			{
				return Fail(Param.Line, "references to pointers are not supported in " + What);
			}
			if (!Peek().IsIdentifier())
			{
				return Fail(Peek(), "every parameter of '" + Function.Name + "' needs a name");
			}
			Param.Name = Next().Text;
			// The generated description gives this name to the result, so a parameter must not
			// share it.
			if (Param.Name == "ReturnValue")
			{
				return Fail(Param.Line, "'ReturnValue' is reserved for the result of '" + Function.Name + "'");
			}
			if (Match("="))
			{
				// Stops on the ',' or ')' after the default argument, which the code below
				// consumes.
				if (!SkipInitializer(true))
				{
					return false;
				}
			}
			Function.Params.push_back(std::move(Param));
			if (Match(")"))
			{
				return true;
			}
			if (!Expect(",", "between parameters of '" + Function.Name + "'"))
			{
				return false;
			}
		}
	}

	const std::string& File;
	std::vector<FToken> Tokens;
	FReflectError& Error;
	size_t Cursor = 0;
};
} // namespace

bool ParseHeader(const std::string& Path, const std::string& Text, FHeaderDef& OutHeader, FReflectError& OutError)
{
	std::vector<FToken> Tokens;
	if (!Tokenize(Path, Text, Tokens, OutError))
	{
		return false;
	}
	OutHeader.Path = Path;
	// Cleared only after tokenizing succeeded, so a lexer error leaves the old classes in place.
	// After a parse error the list holds the classes completed before it.
	OutHeader.Classes.clear();
	return FParser(Path, std::move(Tokens), OutError).ParseFile(OutHeader.Classes);
}
