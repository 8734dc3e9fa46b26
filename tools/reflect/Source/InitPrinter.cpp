/*
 * Prints the source file that registers a module: includes, declarations of the class construct
 * functions, the function that builds the package, and static objects whose constructors do the
 * registering. The list of registrations is walked twice, first to declare the construct functions
 * and then to pass them to those objects, so the declarations must come first.
 */
#include "CodeNames.h"
#include "Printers.h"

std::string PrintModuleInit(const FModuleDef& Module, const std::vector<FClassRegistration>& Registrations,
                            uint32 BodyCrc, uint32 DeclarationsCrc)
{
	const std::string Package = CodeNames::PackageConstruct(Module.Package);
	std::string Text =
	    "// The package and class registrations of module " + Module.Name + ", written by the reflection generator.\n";
	Text += "#include \"UObject/GeneratedCppIncludes.h\"\n";
	for (const FHeaderDef& Header : Module.Headers)
	{
		Text += "#include \"" + Header.IncludeName + "\"\n";
	}
	Text += "\n";
	for (const FClassRegistration& Registration : Registrations)
	{
		Text += "UClass* " + CodeNames::ClassConstruct(Registration.Class->Name) + "();\n";
	}

	Text += "\nUPackage* " + Package + "()\n{\n";
	// The function-local static makes the package once; later calls return the stored pointer.
	Text += "\tstatic UPackage* ReturnPackage = nullptr;\n\tif (!ReturnPackage)\n\t{\n";
	Text += "\t\tstatic const CodeGen::FPackageParams PackageParams = {\"" + Module.Package + "\", PKG_CompiledIn, " +
	        CodeNames::Hex32(BodyCrc) + ", " + CodeNames::Hex32(DeclarationsCrc) + ", nullptr, 0};\n";
	Text += "\t\tCodeGen::ConstructUPackage(ReturnPackage, PackageParams);\n\t}\n\treturn ReturnPackage;\n}\n";

	// One translation unit holds every registration, so that they run in header order.
	Text += "\n// Registrations, in header order; per class the record first, then the construct function.\n";
	// C++ initialises such objects in the order of their definitions within a translation unit, so
	// the order of this loop and of the two statements in it is the order at startup.
	for (const FClassRegistration& Registration : Registrations)
	{
		const std::string& Name = Registration.Class->Name;
		// The printed sizeof needs the complete class, which is why the headers are included
		// above.
		Text += "static TClassCompiledInDefer<" + Name + "> Z_CompiledInDeferRecord_" + Name + "(TEXT(\"" + Name +
		        "\"), sizeof(" + Name + "), " + CodeNames::Hex32(Registration.DeclarationCrc) + ");\n";
		Text += "static FCompiledInDefer Z_CompiledInDefer_UClass_" + Name + "(" + CodeNames::ClassConstruct(Name) +
		        ", &" + Name + "::StaticClass, TEXT(\"" + Name + "\"), TEXT(\"" + Module.Package +
		        "\"), false, nullptr, nullptr);\n";
	}
	return Text;
}
