/*
 * Prints the C++ text that describes a module's classes to the engine's reflection: parameter
 * structs, event bodies, native thunks, property records and the functions that construct each
 * UFunction and UClass. PrintClassSource fixes the order of these pieces for one class, since
 * later ones name earlier ones. PrintSourceDeclarations supplies what has to be declared ahead of
 * them. The printers only build strings and share no state; what ties them together is the
 * generated names, which come from CodeNames or from fixed prefixes such as NewProp_ and must
 * match wherever a piece is defined and used.
 */
#include "CodeNames.h"
#include "Printers.h"

#include <set>

namespace
{
// Source text, not a value: it is pasted into the property records and the function params.
const char* const ObjectFlags = "RF_Public | RF_Transient | RF_MarkAsNative";

bool IsBool(const FTypeDef& Type)
{
	// Both kinds are described by a setter function instead of an offset, because a bitfield has
	// no address to take an offset from.
	return Type.Kind == EValueKind::Bool || Type.Kind == EValueKind::BitfieldBool;
}

bool IsOutParam(const FPropertyDef& Param)
{
	// A const reference counts as input: it is read by value in the thunk and not copied back
	// after an event.
	return Param.Type.bReference && !Param.Type.bConst;
}

// The value the script frame hands the thunk, as the variable name the call passes on.
std::string ThunkArgument(const FPropertyDef& Param)
{
	return (IsOutParam(Param) ? "Z_Param_Out_" : "Z_Param_") + Param.Name;
}

std::string ThunkRead(const FPropertyDef& Param)
{
	// A non-const float reference named Speed gives P_GET_PROPERTY_REF(UFloatProperty,
	// Z_Param_Out_Speed); and a plain float gives P_GET_PROPERTY(UFloatProperty, Z_Param_Speed);
	const std::string Variable = ThunkArgument(Param);
	const bool bOut = IsOutParam(Param);
	switch (Param.Type.Kind)
	{
		case EValueKind::Float:
			return (bOut ? "P_GET_PROPERTY_REF(UFloatProperty, " : "P_GET_PROPERTY(UFloatProperty, ") + Variable + ");";
		case EValueKind::Int:
			return (bOut ? "P_GET_PROPERTY_REF(UIntProperty, " : "P_GET_PROPERTY(UIntProperty, ") + Variable + ");";
		case EValueKind::Str:
			return (bOut ? "P_GET_PROPERTY_REF(UStrProperty, " : "P_GET_PROPERTY(UStrProperty, ") + Variable + ");";
		case EValueKind::Bool:
		case EValueKind::BitfieldBool:
			return (bOut ? "P_GET_UBOOL_REF(" : "P_GET_UBOOL(") + Variable + ");";
		case EValueKind::Struct:
			return (bOut ? "P_GET_STRUCT_REF(" : "P_GET_STRUCT(") + Param.Type.ClassName + ", " + Variable + ");";
		case EValueKind::Class:
			return "P_GET_OBJECT(UClass, " + Variable + ");";
		case EValueKind::Object:
			return "P_GET_OBJECT(" + Param.Type.ClassName + ", " + Variable + ");";
	}
	// Reached only by a kind without a case above. The switch has no default, so a compiler that
	// checks enum switches can report a newly added kind.
	return "";
}

// The part of a record every kind shares: FPropertyParamsBase.
std::string RecordBase(const FPropertyDef& Value, EPropertyFlags Flags)
{
	return "{" + std::string(CodeNames::RecordKind(Value.Type.Kind)) + ", \"" + Value.Name + "\", " + ObjectFlags +
	       ", (EPropertyFlags)" + CodeNames::Hex64(Flags) + ", 1, nullptr}";
}

// One property or parameter record. Outer: the type holding the value; SetBit: the bool setter.
std::string PrintRecord(const std::string& Declaration, const FPropertyDef& Value, EPropertyFlags Flags,
                        const std::string& Outer, const std::string& SetBit, const std::string& Indent)
{
	const FTypeDef& Type = Value.Type;
	// The initializer is positional, so its order has to follow the members of the record struct.
	// A bool lists base, element size, outer size, native flag and setter; the other kinds list
	// base with offset, then whatever pointers the kind needs.
	std::string Text = Indent + Declaration + " " + CodeNames::RecordStruct(Type.Kind) + " NewProp_" + Value.Name +
	                   " = {\n" + Indent + "\t";
	if (IsBool(Type))
	{
		const bool bNative = Type.Kind == EValueKind::Bool;
		Text += RecordBase(Value, Flags) + ",\n" + Indent + "\t" + (bNative ? "sizeof(bool)" : "sizeof(uint8)") +
		        ", sizeof(" + Outer + "), " + (bNative ? "true" : "false") + ", &" + SetBit + "};\n";
		return Text;
	}
	// The inner brace opened here groups the base with the offset and closes after STRUCT_OFFSET.
	// The outer one stays open for the kind's extra pointers and closes at the return.
	Text += "{" + RecordBase(Value, Flags) + ",\n" + Indent + "\t\tSTRUCT_OFFSET(" + Outer + ", " + Value.Name + ")}";
	switch (Type.Kind)
	{
		// The extra entries are addresses of functions, not calls, so naming another type here
		// does not construct it while the record is initialized.
		case EValueKind::Struct:
			Text += ", &Z_Construct_UScriptStruct_" + Type.ClassName;
			break;
		case EValueKind::Class:
			Text += ", &UClass::StaticClass, &" + CodeNames::ClassNoRegister(Type.ClassName);
			break;
		case EValueKind::Object:
			Text += ", &" + CodeNames::ClassNoRegister(Type.ClassName);
			break;
		default:
			break;
	}
	return Text + "};\n";
}

// Pointers to the records named NewProp_<Name>, last declared first, as the builders read them.
std::string PrintPropPointers(const std::string& Declaration, const std::vector<const FPropertyDef*>& Values,
                              const std::string& Indent)
{
	std::string Text = Indent + "// Last declared first.\n";
	Text += Indent + Declaration + " CodeGen::FPropertyParamsBase* const PropPointers[] = {\n";
	// Values A, B, C print as &NewProp_C, &NewProp_B, &NewProp_A. Callers skip this printer when
	// there are no values, as C++ has no empty arrays.
	for (auto Value = Values.rbegin(); Value != Values.rend(); ++Value)
	{
		Text += Indent + "\t&NewProp_" + (*Value)->Name + ",\n";
	}
	return Text + Indent + "};\n";
}

// A function's parameters in declaration order, its ReturnValue last: the parms struct's members.
std::vector<FPropertyDef> FunctionValues(const FFunctionDef& Function)
{
	// Works on a copy, so the function's own parameter list stays without the return entry.
	std::vector<FPropertyDef> Values = Function.Params;
	if (Function.bHasReturn)
	{
		FPropertyDef Return;
		// PrintEventCaller reads Parms.ReturnValue, so this name must stay the same in both
		// places.
		Return.Name = "ReturnValue";
		Return.Type = Function.ReturnType;
		Return.Flags = Function.ReturnFlags;
		Values.push_back(Return);
	}
	return Values;
}

std::string PrintParmsStruct(const FClassDef& Class, const FFunctionDef& Function,
                             const std::vector<FPropertyDef>& Values)
{
	// The records take their offsets and sizes from this struct by member name, so names here and
	// in the records must agree.
	std::string Text = "struct " + CodeNames::ParmsStruct(Class, Function) + "\n{\n";
	for (const FPropertyDef& Value : Values)
	{
		Text += "\t" + CodeNames::StorageType(Value.Type) + " " + Value.Name + ";\n";
	}
	return Text + "};\n\n";
}

// A Blueprint event's body: packs the arguments, runs the event through the reflection, unpacks the outputs.
std::string PrintEventCaller(const FClassDef& Class, const FFunctionDef& Function, bool bHasParms)
{
	std::string Params;
	for (const FPropertyDef& Param : Function.Params)
	{
		// The separator goes in front of every parameter but the first, which leaves no trailing
		// comma.
		Params += (Params.empty() ? "" : ", ") + CodeNames::ParamDeclaration(Param);
	}
	const std::string ReturnType = Function.bHasReturn ? CodeNames::StorageType(Function.ReturnType) : "void";
	std::string Text = ReturnType + " " + Class.Name + "::" + Function.Name + "(" + Params + ")\n{\n";
	// The event is looked up by name at run time, which is how an override made in a Blueprint
	// gets to run.
	const std::string Call = "\tProcessEvent(FindFunctionChecked(FName(\"" + Function.Name + "\")), ";
	if (!bHasParms)
	{
		// PrintClassSource prints no parms struct when there are neither parameters nor a return
		// value, so there is no type to name here.
		return Text + Call + "nullptr);\n}\n\n";
	}
	// The braces value-initialize the struct, so ReturnValue has a defined value even if the event
	// does not set it.
	Text += "\t" + CodeNames::ParmsStruct(Class, Function) + " Parms{};\n";
	for (const FPropertyDef& Param : Function.Params)
	{
		Text += "\tParms." + Param.Name + " = " + Param.Name + ";\n";
	}
	Text += Call + "&Parms);\n";
	for (const FPropertyDef& Param : Function.Params)
	{
		// Other parameters are left alone: a by-value copy would be lost on return, and a const
		// reference cannot be assigned to.
		if (IsOutParam(Param))
		{
			Text += "\t" + Param.Name + " = Parms." + Param.Name + ";\n";
		}
	}
	if (Function.bHasReturn)
	{
		Text += "\treturn Parms.ReturnValue;\n";
	}
	return Text + "}\n\n";
}

std::string PrintRegisterNatives(const FClassDef& Class)
{
	std::string Text = "void " + Class.Name + "::StaticRegisterNatives" + Class.Name + "()\n{\n";
	std::string Pairs;
	for (const FFunctionDef& Function : Class.Functions)
	{
		// This filter must match the one in PrintClassSource: events get no exec thunk, so listing
		// one would name a function without a definition.
		if (!Function.bEvent)
		{
			Pairs += "\t\t{\"" + Function.Name + "\", &" + Class.Name + "::exec" + Function.Name + "},\n";
		}
	}
	// With events only, or no functions at all, the registration function is still printed but has
	// an empty body, since an empty Funcs array would not compile.
	if (!Pairs.empty())
	{
		Text += "\tUClass* Class = " + Class.Name + "::StaticClass();\n";
		Text += "\tstatic const FNameNativePtrPair Funcs[] = {\n" + Pairs + "\t};\n";
		Text += "\tFNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, ARRAY_COUNT(Funcs));\n";
	}
	return Text + "}\n\n";
}

std::string PrintThunk(const FClassDef& Class, const FFunctionDef& Function)
{
	// For a member Heal taking a float Amount and returning T, the body reads Z_Param_Amount,
	// finishes the parameters, then runs *(T*)Z_Param__Result = P_THIS->Heal(Z_Param_Amount);
	// inside the native block.
	std::string Text = "DEFINE_FUNCTION(" + Class.Name + "::exec" + Function.Name + ")\n{\n";
	std::string Arguments;
	for (const FPropertyDef& Param : Function.Params)
	{
		// Reads are printed as separate statements in declaration order because each one takes the
		// next value from the script frame. Placed inside the call's argument list, they would run
		// in an unspecified order.
		Text += "\t" + ThunkRead(Param) + "\n";
		Arguments += (Arguments.empty() ? "" : ", ") + ThunkArgument(Param);
	}
	Text += "\tP_FINISH;\n\tP_NATIVE_BEGIN;\n\t";
	if (Function.bHasReturn)
	{
		Text += "*(" + CodeNames::StorageType(Function.ReturnType) + "*)Z_Param__Result = ";
	}
	// A static function is called through its class name, as it needs no object.
	Text += (Function.bStatic ? Class.Name + "::" : std::string("P_THIS->")) + Function.Name + "(" + Arguments + ");\n";
	return Text + "\tP_NATIVE_END;\n}\n\n";
}

std::string PrintFunctionConstruct(const FClassDef& Class, const FFunctionDef& Function,
                                   const std::vector<FPropertyDef>& Values)
{
	const std::string Parms = CodeNames::ParmsStruct(Class, Function);
	std::string Text;
	// Holds pointers into Values, so the caller's vector has to outlive this call.
	std::vector<const FPropertyDef*> Records;
	for (const FPropertyDef& Value : Values)
	{
		Records.push_back(&Value);
		if (IsBool(Value.Type))
		{
			// Setters are printed ahead of the construct function because C++ does not allow one
			// function to be defined inside another, and the records need their addresses.
			Text += "static void " + Parms + "_Set" + Value.Name + "(void* Parms)\n{\n";
			Text += "\t((" + Parms + "*)Parms)->" + Value.Name + " = true;\n}\n\n";
		}
	}
	Text += "UFunction* " + CodeNames::FunctionConstruct(Class, Function) + "()\n{\n";
	// The static pointer makes construction happen once; later calls skip the block and return the
	// stored function.
	Text += "\tstatic UFunction* ReturnFunction = nullptr;\n\tif (!ReturnFunction)\n\t{\n";
	for (const FPropertyDef* Value : Records)
	{
		Text += PrintRecord("static const", *Value, Value->Flags, Parms, Parms + "_Set" + Value->Name, "\t\t");
	}
	if (!Records.empty())
	{
		Text += PrintPropPointers("static const", Records, "\t\t");
	}
	Text += "\t\tstatic const CodeGen::FFunctionParams FuncParams = {&CodeGen::AsObject<" +
	        CodeNames::ClassConstruct(Class.Name) + ">, \"" + Function.Name + "\",\n";
	Text +=
	    "\t\t\t" + std::string(ObjectFlags) + ", nullptr, (EFunctionFlags)" + CodeNames::Hex32(Function.Flags) + ", ";
	// Without records neither the parms struct nor PropPointers was printed, so size, pointer and
	// count become 0, nullptr and 0.
	Text += Records.empty() ? "0, nullptr, 0, 0, 0};\n"
	                        : "sizeof(" + Parms + "), PropPointers, ARRAY_COUNT(PropPointers), 0, 0};\n";
	Text += "\t\tCodeGen::ConstructUFunction(ReturnFunction, FuncParams);\n\t}\n\treturn ReturnFunction;\n}\n\n";
	return Text;
}

// The class's records live in a struct the class befriends, so that protected and private
// properties can be located and set.
std::string PrintClassStatics(const FModuleDef& Module, const FClassDef& Class)
{
	const std::string Statics = CodeNames::ClassStatics(Class.Name);
	std::string Text = "struct " + Statics + "\n{\n";
	for (const FPropertyDef& Property : Class.Properties)
	{
		if (IsBool(Property.Type))
		{
			// The builder runs the setter on a zeroed block, not on an object of the class, so the
			// sanitizer's dynamic-type check must not look for a vtable there.
			Text +=
			    "\tBOOL_SETBIT_FUNCTION_ATTRIBUTE static void NewProp_" + Property.Name + "_SetBit(void* Obj)\n\t{\n";
			// Assigning 1 suits a bool and a one-bit field alike.
			Text += "\t\t((" + Class.Name + "*)Obj)->" + Property.Name + " = 1;\n\t}\n\n";
		}
	}
	// Holds functions rather than objects, so the super class and the package are not constructed
	// during static initialization. Declaring the members inline lets them be defined inside the
	// struct.
	Text += "\tstatic inline UObject* (*const DependentSingletons[])() = {\n";
	Text += "\t\t&CodeGen::AsObject<" + CodeNames::ClassConstruct(Class.SuperName) + ">,\n";
	Text += "\t\t&CodeGen::AsObject<" + CodeNames::PackageConstruct(Module.Package) + ">,\n\t};\n";

	// An array is printed only if it has entries, and ClassParams below repeats the same test to
	// pass nullptr and 0 instead. Both tests must change together.
	bool bHasFunctions = !Class.Functions.empty();
	if (bHasFunctions)
	{
		Text += "\tstatic inline const CodeGen::FClassFunctionLinkInfo FuncInfo[] = {\n";
		for (const FFunctionDef& Function : Class.Functions)
		{
			Text += "\t\t{&" + CodeNames::FunctionConstruct(Class, Function) + ", \"" + Function.Name + "\"},\n";
		}
		Text += "\t};\n";
	}
	std::vector<const FPropertyDef*> Records;
	for (const FPropertyDef& Property : Class.Properties)
	{
		Records.push_back(&Property);
		// The setter name is passed for every property, but PrintRecord uses it only for bools,
		// the same ones that got a setter above.
		Text += PrintRecord("static inline const", Property, Property.Flags, Class.Name,
		                    Statics + "::NewProp_" + Property.Name + "_SetBit", "\t");
	}
	if (!Records.empty())
	{
		Text += PrintPropPointers("static inline const", Records, "\t");
	}
	Text += "\tstatic inline const CodeGen::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};\n";
	// Has to come after the arrays it names: initializers of static members see only what the
	// struct has declared so far.
	Text += "\tstatic inline const CodeGen::FClassParams ClassParams = {\n";
	Text += "\t\t&" + Class.Name + "::StaticClass,\n";
	Text += "\t\tDependentSingletons,\n\t\tARRAY_COUNT(DependentSingletons),\n";
	Text += "\t\t" + CodeNames::Hex32(Class.RecordFlags) + "u,\n";
	Text += bHasFunctions ? "\t\tFuncInfo,\n\t\tARRAY_COUNT(FuncInfo),\n" : "\t\tnullptr,\n\t\t0,\n";
	Text += Records.empty() ? "\t\tnullptr,\n\t\t0,\n" : "\t\tPropPointers,\n\t\tARRAY_COUNT(PropPointers),\n";
	Text += "\t\tnullptr,\n\t\t&StaticCppClassTypeInfo,\n\t\tnullptr,\n\t\t0,\n\t};\n};\n\n";
	return Text;
}
} // namespace

std::string PrintSourceDeclarations(const FModuleDef& Module, const FHeaderDef& Header, const FClassTable& Table)
{
	std::vector<std::string> Lines;
	std::set<std::string> Seen;
	// Adds one declaration at most once. Seen holds function names rather than class names,
	// because a class used both as a super and as a property type needs two different functions
	// declared.
	auto Declare = [&](const std::string& ClassName, const std::string& Function)
	{
		const FKnownClass* Known = Table.Find(ClassName);
		// Classes missing from the table and intrinsic ones get no line.
		if (!Known || Known->bIntrinsic || !Seen.insert(Function).second)
		{
			return;
		}
		// A class of another module gets that module's API macro in front, if it has one; a class
		// of this module is declared plain.
		const bool bOtherModule = Known->Module != Module.Name && !Known->ApiMacro.empty();
		Lines.push_back((bOtherModule ? Known->ApiMacro + " " : std::string()) + "UClass* " + Function + "();");
	};
	auto DeclareType = [&](const FTypeDef& Type)
	{
		// Structs and plain values are passed over, since only these two kinds of record name a
		// class function.
		if (Type.Kind == EValueKind::Object || Type.Kind == EValueKind::Class)
		{
			Declare(Type.ClassName, CodeNames::ClassNoRegister(Type.ClassName));
		}
	};
	for (const FClassDef& Class : Header.Classes)
	{
		Declare(Class.SuperName, CodeNames::ClassConstruct(Class.SuperName));
		for (const FPropertyDef& Property : Class.Properties)
		{
			DeclareType(Property.Type);
		}
		for (const FFunctionDef& Function : Class.Functions)
		{
			for (const FPropertyDef& Param : Function.Params)
			{
				DeclareType(Param.Type);
			}
			if (Function.bHasReturn)
			{
				DeclareType(Function.ReturnType);
			}
		}
	}
	if (!Header.Classes.empty())
	{
		Lines.push_back("UPackage* " + CodeNames::PackageConstruct(Module.Package) + "();");
	}
	// The header's own construct functions are needed early, because each UFunction refers to its
	// class's construct function, which is defined further down. For a header with A and then B
	// derived from A, A is already declared as B's super, so only B is added here.
	for (const FClassDef& Class : Header.Classes)
	{
		Declare(Class.Name, CodeNames::ClassConstruct(Class.Name));
	}
	std::string Text;
	for (const std::string& Line : Lines)
	{
		Text += Line + "\n";
	}
	return Text;
}

std::string PrintClassSource(const FModuleDef& Module, const FClassDef& Class)
{
	std::string Text = "// " + Class.Name + "\n\n";
	for (const FFunctionDef& Function : Class.Functions)
	{
		// The struct must precede the event body that creates it and the construct functions that
		// take its size and offsets.
		const std::vector<FPropertyDef> Values = FunctionValues(Function);
		if (!Values.empty())
		{
			Text += PrintParmsStruct(Class, Function, Values);
		}
		if (Function.bEvent)
		{
			Text += PrintEventCaller(Class, Function, !Values.empty());
		}
	}
	Text += PrintRegisterNatives(Class);
	for (const FFunctionDef& Function : Class.Functions)
	{
		if (!Function.bEvent)
		{
			Text += PrintThunk(Class, Function);
		}
	}
	for (const FFunctionDef& Function : Class.Functions)
	{
		// FunctionValues gives the same list as for the parms struct, so records and members line
		// up. The temporary vector lives until the call returns, which the pointers kept inside
		// rely on.
		Text += PrintFunctionConstruct(Class, Function, FunctionValues(Function));
	}
	// Gives other records a way to name this class without going through the construct function
	// below.
	Text += "UClass* " + CodeNames::ClassNoRegister(Class.Name) + "()\n{\n\treturn " + Class.Name +
	        "::StaticClass();\n}\n\n";
	Text += PrintClassStatics(Module, Class);
	Text += "UClass* " + CodeNames::ClassConstruct(Class.Name) + "()\n{\n";
	Text += "\tstatic UClass* OuterClass = nullptr;\n\tif (!OuterClass)\n\t{\n";
	// ClassParams is complete only after PrintClassStatics, so this function follows it. As with
	// functions, the static pointer limits construction to the first call.
	Text += "\t\tCodeGen::ConstructUClass(OuterClass, " + CodeNames::ClassStatics(Class.Name) + "::ClassParams);\n";
	Text += "\t}\n\treturn OuterClass;\n}\n";
	return Text;
}

std::string PrintImplementClass(const FClassDef& Class, uint32 DeclarationCrc)
{
	return "IMPLEMENT_CLASS(" + Class.Name + ", " + CodeNames::Hex32(DeclarationCrc) + ");\n";
}
