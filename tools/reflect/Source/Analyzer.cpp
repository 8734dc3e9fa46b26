/*
 * Gathers UObject, the classes of the dependency manifests and the module's own classes in one
 * table, then resolves each module class after its base. Every class is entered before the first
 * is resolved, so a base or member type may be declared in a later header. Flags and config names
 * flow from base to derived class and are stored in the table, from which MakeManifest takes them.
 * The first error is stored and ends the analysis. Table entries point into the module's headers
 * and classes, so those containers must not change while the table is in use.
 */
#include "Analyzer.h"

#include "FlagTables.h"

#include <set>

namespace
{
// Made for a single Run. It holds references only, so the module, table and error must outlive it.
class FAnalyzer
{
public:
	FAnalyzer(FModuleDef& InModule, FClassTable& InTable, FReflectError& InError)
	    : Module(InModule), Table(InTable), Error(InError)
	{
	}

	bool Run(const std::vector<FManifest>& Dependencies)
	{
		FKnownClass Object;
		Object.Info = {"UObject", "", CLASS_None, "Engine"};
		Object.Module = "CoreUObject";
		Object.bIntrinsic = true;
		// Cannot clash, because AnalyzeModule passes an empty table. UObject has no Def, so
		// Resolve returns at once when it reaches it.
		Table.Add(std::move(Object));

		for (const FManifest& Manifest : Dependencies)
		{
			for (const FClassInfo& Info : Manifest.Classes)
			{
				FKnownClass Class;
				Class.Info = Info;
				Class.Module = Manifest.Module;
				Class.ApiMacro = Manifest.ApiMacro;
				if (!Table.Add(std::move(Class)))
				{
					Error = {Manifest.Module + ".manifest", 0, "class '" + Info.Name + "' is described twice"};
					return false;
				}
			}
		}
		for (FHeaderDef& Header : Module.Headers)
		{
			for (FClassDef& Class : Header.Classes)
			{
				if (!AddModuleClass(Header, Class))
				{
					return false;
				}
			}
		}
		for (FHeaderDef& Header : Module.Headers)
		{
			for (FClassDef& Class : Header.Classes)
			{
				if (!Resolve(Class.Name))
				{
					return false;
				}
			}
		}
		return true;
	}

private:
	bool Fail(const FHeaderDef& Header, int32 Line, const std::string& Message)
	{
		Error = {Header.Path, Line, Message};
		return false;
	}

	bool AddModuleClass(FHeaderDef& Header, FClassDef& Class)
	{
		// Must be done for all classes before any is resolved: IsDefaultToInstanced reads the
		// specifier flags of classes whose own turn may not have come yet.
		if (!ApplyClassSpecifiers(Class, Header.Path, Error))
		{
			return false;
		}
		// A class without an API macro passes. In a module that exports with KORVEL_API, a class
		// marked ENGINE_API is refused.
		if (Class.bHasApi && Class.ApiMacro != Module.ApiMacro)
		{
			return Fail(Header, Class.Line,
			            "class '" + Class.Name + "' is exported with " + Class.ApiMacro + ", but module " +
			                Module.Name + " exports with " + Module.ApiMacro);
		}
		FKnownClass Known;
		Known.Info.Name = Class.Name;
		Known.Info.SuperName = Class.SuperName;
		Known.Module = Module.Name;
		Known.ApiMacro = Module.ApiMacro;
		Known.Def = &Class;
		Known.Header = &Header;
		if (!Table.Add(std::move(Known)))
		{
			// Add failed, so an entry of this name exists and the result cannot be null. Entries
			// from manifests have no header, hence the module name instead.
			const FKnownClass* Existing = Table.Find(Class.Name);
			const std::string Where = Existing->Header ? Existing->Header->Path : "module " + Existing->Module;
			return Fail(Header, Class.Line, "class '" + Class.Name + "' is already declared in " + Where);
		}
		return true;
	}

	// Derives the flags of a class of this module, its super classes first.
	bool Resolve(const std::string& Name)
	{
		// Never null: Run passes classes it has just entered, and the recursion passes a base that
		// was found first. Classes without a Def already carry their final flags from the
		// manifest.
		FKnownClass* Known = Table.Find(Name);
		if (!Known->Def || Resolved.count(Name))
		{
			return true;
		}
		FClassDef& Class = *Known->Def;
		const FHeaderDef& Header = *Known->Header;
		// Meeting a class that is still in progress means a loop. If UOne derives from UTwo and
		// UTwo from UOne, resolving UOne leads through UTwo back to UOne, which is in Visiting.
		if (!Visiting.insert(Name).second)
		{
			return Fail(Header, Class.Line, "class '" + Name + "' derives from itself");
		}
		const FKnownClass* Super = Table.Find(Class.SuperName);
		if (!Super)
		{
			return Fail(Header, Class.Line,
			            "base class '" + Class.SuperName + "' of '" + Name +
			                "' is not a reflected class of this module or of the modules it depends on");
		}
		// Actor classes keep the prefix A, every other class takes U.
		if (Class.SuperName != "UObject" && Class.Name[0] != Class.SuperName[0])
		{
			return Fail(Header, Class.Line,
			            "class '" + Name + "' must take the prefix '" + Class.SuperName.substr(0, 1) +
			                "' of its base '" + Class.SuperName + "'");
		}
		// The base must be complete before its flags and config name are read below, and the
		// member types must be known before flags are derived from them.
		if (!Resolve(Class.SuperName) || !CheckMembers(Header, Class))
		{
			return false;
		}

		bool bHasInstancedProperty = false;
		for (FPropertyDef& Property : Class.Properties)
		{
			// Only object properties count, and the mark may come from a base of the class they
			// point to.
			const bool bInstanced =
			    Property.Type.Kind == EValueKind::Object && IsDefaultToInstanced(Property.Type.ClassName);
			bHasInstancedProperty = bHasInstancedProperty || bInstanced;
			if (!DerivePropertyFlags(Property, bInstanced, Header.Path, Error))
			{
				return false;
			}
		}
		for (FFunctionDef& Function : Class.Functions)
		{
			if (!DeriveFunctionFlags(Function, Header.Path, Error))
			{
				return false;
			}
		}
		const FKnownClass* ResolvedSuper = Table.Find(Class.SuperName);
		Class.RecordFlags = DeriveRecordClassFlags(Class, ResolvedSuper->Info.RecordFlags, bHasInstancedProperty);
		Class.StaticFlags = DeriveStaticClassFlags(Class.RecordFlags);
		Known->Info.RecordFlags = Class.RecordFlags;
		// An empty name takes the base's value, which was itself inherited this way, so a name set
		// at the top reaches all descendants that set none. Known is still valid after the
		// recursion, since nothing is added to the table while resolving.
		Known->Info.ConfigName = Class.ConfigName.empty() ? ResolvedSuper->Info.ConfigName : Class.ConfigName;
		Visiting.erase(Name);
		Resolved.insert(Name);
		return true;
	}

	// Whether the class, or one of its super classes, is DefaultToInstanced.
	bool IsDefaultToInstanced(const std::string& Name) const
	{
		const FKnownClass* Class = Table.Find(Name);
		// Bounded by the table's size, so that a loop of bases (reported where it is resolved) ends here too.
		for (size_t Step = 0; Class && Step <= Table.Num(); ++Step)
		{
			// The record flags of a module class may not be derived yet, so its specifiers are
			// read; a manifest class has only its record flags.
			const EClassFlags Flags = Class->Def ? Class->Def->SpecifierFlags : Class->Info.RecordFlags;
			if (Flags & CLASS_DefaultToInstanced)
			{
				return true;
			}
			Class = Table.Find(Class->Info.SuperName);
		}
		return false;
	}

	// Only object and class types name something that must be in the table; other kinds pass. What
	// names the member in the message.
	bool CheckType(const FHeaderDef& Header, int32 Line, const FTypeDef& Type, const std::string& What)
	{
		if ((Type.Kind == EValueKind::Object || Type.Kind == EValueKind::Class) && !Table.Find(Type.ClassName))
		{
			return Fail(Header, Line,
			            "'" + Type.ClassName + "' in " + What +
			                " is not a reflected class of this module or of the modules it depends on");
		}
		return true;
	}

	bool CheckMembers(const FHeaderDef& Header, const FClassDef& Class)
	{
		// One set for both kinds, so a function cannot share its name with a property either.
		// Members of base classes are not compared, and parameter names are not entered.
		std::set<std::string> Names;
		for (const FPropertyDef& Property : Class.Properties)
		{
			if (!Names.insert(Property.Name).second)
			{
				return Fail(Header, Property.Line, "'" + Property.Name + "' is declared twice in '" + Class.Name + "'");
			}
			if (!CheckType(Header, Property.Line, Property.Type, "property '" + Property.Name + "'"))
			{
				return false;
			}
		}
		for (const FFunctionDef& Function : Class.Functions)
		{
			if (!Names.insert(Function.Name).second)
			{
				return Fail(Header, Function.Line,
				            "'" + Function.Name + "' is declared twice in '" + Class.Name +
				                "'; reflected functions cannot be overloaded");
			}
			const std::string What = "function '" + Function.Name + "'";
			if (Function.bHasReturn && !CheckType(Header, Function.Line, Function.ReturnType, What))
			{
				return false;
			}
			for (const FPropertyDef& Param : Function.Params)
			{
				if (!CheckType(Header, Param.Line, Param.Type, What))
				{
					return false;
				}
			}
		}
		return true;
	}

	FModuleDef& Module;
	FClassTable& Table;
	FReflectError& Error;
	// Classes on the current path from a derived class up to its bases.
	std::set<std::string> Visiting;
	// Finished classes, which lets Resolve skip a base already handled for an earlier class.
	std::set<std::string> Resolved;
};
} // namespace

bool AnalyzeModule(FModuleDef& Module, const std::vector<FManifest>& Dependencies, FClassTable& OutTable,
                   FReflectError& OutError)
{
	OutTable = FClassTable();
	return FAnalyzer(Module, OutTable, OutError).Run(Dependencies);
}

// Call this only after AnalyzeModule has succeeded: the lookup is dereferenced unchecked, and the
// table's flags and config names are complete only then.
FManifest MakeManifest(const FModuleDef& Module, const FClassTable& Table)
{
	FManifest Manifest;
	Manifest.Module = Module.Name;
	Manifest.Package = Module.Package;
	Manifest.ApiMacro = Module.ApiMacro;
	for (const FHeaderDef& Header : Module.Headers)
	{
		for (const FClassDef& Class : Header.Classes)
		{
			Manifest.Classes.push_back(Table.Find(Class.Name)->Info);
		}
	}
	return Manifest;
}
