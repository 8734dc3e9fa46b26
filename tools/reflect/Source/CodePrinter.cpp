#include "CodePrinter.h"

#include "Crc.h"
#include "Printers.h"

// Declaration hashes: a class's is the CRC-32 of its body macro followed by its part of the
// .gen.cpp (up to its IMPLEMENT_CLASS line); the package's declarations hash runs over every
// X.generated.h and its body hash over every X.gen.cpp, in header order.
std::vector<FGeneratedFile> PrintModule(const FModuleDef& Module, const FClassTable& Table)
{
	std::vector<FGeneratedFile> Files;
	std::vector<FClassRegistration> Registrations;
	uint32 DeclarationsCrc = 0;
	uint32 BodyCrc = 0;
	for (const FHeaderDef& Header : Module.Headers)
	{
		std::vector<std::string> Bodies;
		std::string Source =
		    "// Reflection data for " + Header.IncludeName + ", written by the reflection generator.\n";
		Source += "#include \"" + Header.IncludeName + "\"\n#include \"UObject/GeneratedCppIncludes.h\"\n";
		const std::string Declarations = PrintSourceDeclarations(Module, Header, Table);
		if (!Declarations.empty())
		{
			Source += "\n" + Declarations;
		}
		for (const FClassDef& Class : Header.Classes)
		{
			Bodies.push_back(PrintClassBody(Module, Header, Class));
			const std::string ClassSource = PrintClassSource(Module, Class);
			const uint32 Crc = Crc32(ClassSource, Crc32(Bodies.back()));
			Source += "\n" + ClassSource + PrintImplementClass(Class, Crc);
			Registrations.push_back({&Class, Crc});
		}
		std::string GeneratedHeader = PrintGeneratedHeader(Module, Header, Bodies);
		DeclarationsCrc = Crc32(GeneratedHeader, DeclarationsCrc);
		BodyCrc = Crc32(Source, BodyCrc);
		Files.push_back({Header.BaseName + ".generated.h", std::move(GeneratedHeader)});
		Files.push_back({Header.BaseName + ".gen.cpp", std::move(Source)});
	}
	Files.push_back({Module.Name + ".init.gen.cpp", PrintModuleInit(Module, Registrations, BodyCrc, DeclarationsCrc)});
	return Files;
}
