/*
 * Builds the text of a generated header: PrintClassBody makes one multi-line macro per class, and
 * PrintGeneratedHeader puts the file preamble before the finished macros. The macro name joins the
 * file id and the line of GENERATED_BODY(), which is how that marker finds its expansion through
 * CURRENT_FILE_ID. StaticFlags must already be derived when a class is printed; the definitions
 * are only read.
 */
#include "CodeNames.h"
#include "Printers.h"

namespace
{
// The static class flags by name, so that DECLARE_CLASS reads as the class was declared.
struct FFlagName
{
	EClassFlags Flag;
	const char* Name;
};
const FFlagName StaticFlagNames[] = {
    {CLASS_Abstract, "CLASS_Abstract"},
    {CLASS_DefaultConfig, "CLASS_DefaultConfig"},
    {CLASS_Config, "CLASS_Config"},
    {CLASS_Transient, "CLASS_Transient"},
    {CLASS_Interface, "CLASS_Interface"},
    {CLASS_Deprecated, "CLASS_Deprecated"},
    {CLASS_GlobalUserConfig, "CLASS_GlobalUserConfig"},
};

// Joins the names of the set flags, for example "CLASS_Abstract | CLASS_Config", and gives "0" for
// none so that the macro argument is still an expression. A flag added to StaticClassFlagMask
// needs a row in the table too, or it is missing from the text.
std::string StaticFlagsText(EClassFlags Flags)
{
	std::string Text;
	for (const FFlagName& Name : StaticFlagNames)
	{
		if (Flags & Name.Flag)
		{
			Text += (Text.empty() ? "" : " | ") + std::string(Name.Name);
		}
	}
	return Text.empty() ? "0" : Text;
}
} // namespace

std::string PrintClassBody(const FModuleDef& Module, const FHeaderDef& Header, const FClassDef& Class)
{
	const std::string& Name = Class.Name;
	const std::string Api = Class.bHasApi ? Class.ApiMacro : "";
	std::string Lines;
	auto Line = [&Lines](const std::string& Text)
	{
		// The trailing backslash keeps the next line inside the macro.
		Lines += Text + " \\\n";
	};

	Lines += "#define " + CodeNames::FileId(Module.Name, Header.BaseName) + "_" + std::to_string(Class.BodyLine) +
	         "_GENERATED_BODY \\\n";
	Line("public:");
	Line("\tDECLARE_CLASS(" + Name + ", " + Class.SuperName + ", COMPILED_IN_FLAGS(" +
	     StaticFlagsText(Class.StaticFlags) + "), CASTCLASS_None, TEXT(\"" + Module.Package + "\"), " + Api + ")");
	Line("\tstatic void StaticRegisterNatives" + Name + "();");
	// Friendship lets the generated statics reach members that are protected or private.
	Line("\tfriend struct " + CodeNames::ClassStatics(Name) + ";");
	if (!Class.ConfigName.empty())
	{
		Line("\tstatic const TCHAR* StaticConfigName() { return TEXT(\"" + Class.ConfigName + "\"); }");
	}
	for (const FFunctionDef& Function : Class.Functions)
	{
		// An event has no native body to call, so it gets no exec function.
		if (!Function.bEvent)
		{
			Line("\tDECLARE_FUNCTION(exec" + Function.Name + ");");
		}
	}
	switch (Class.Constructor)
	{
		case EConstructorKind::Default:
			Line("\tDEFINE_DEFAULT_CONSTRUCTOR_CALL(" + Name + ")");
			break;
		case EConstructorKind::ObjectInitializer:
			Line("\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(" + Name + ")");
			break;
		case EConstructorKind::None:
			// With no constructor declared in the class, the macro supplies both the engine's
			// constructor call and the constructor that call needs.
			Line("\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(" + Name + ")");
			Line("\t" + (Api.empty() ? "" : Api + " ") + Name +
			     "(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) "
			     "{}");
			break;
	}
	Line("private:");
	Line("\t" + Name + "(" + Name + "&&) = delete;");
	Line("\t" + Name + "(const " + Name + "&) = delete;");
	// No backslash here: this line ends the macro. The parser relies on the public section being
	// open afterwards.
	Lines += "public:\n";
	return Lines;
}

std::string PrintGeneratedHeader(const FModuleDef& Module, const FHeaderDef& Header,
                                 const std::vector<std::string>& ClassBodies)
{
	std::string Text =
	    "// Reflection declarations for " + Header.IncludeName + ", written by the reflection generator.\n";
	Text += "#pragma once\n";
	Text += "#include \"UObject/ObjectMacros.h\"\n";
	Text += "#include \"UObject/ScriptMacros.h\"\n\n";
	// Several generated headers can meet in one translation unit, so the id of the previous one is
	// dropped before this header sets its own.
	Text += "#undef CURRENT_FILE_ID\n";
	Text += "#define CURRENT_FILE_ID " + CodeNames::FileId(Module.Name, Header.BaseName) + "\n";
	for (const std::string& Body : ClassBodies)
	{
		Text += "\n" + Body;
	}
	return Text;
}
