/*
 * Turns the specifiers, access sections and declaration forms that the parser recorded into engine
 * flag words. The class, function and property entry points share one template, ApplySpecifiers,
 * which checks a list against its marker's tables and ors the flags; the function and property
 * ones then add what the declaration itself implies. For a class the calls build on each other:
 * ApplyClassSpecifiers fills SpecifierFlags, DeriveRecordClassFlags combines them with the super
 * class's record flags, and DeriveStaticClassFlags cuts that result down. A failed check fills
 * OutError and returns false, and nothing is remembered between calls.
 */
#include "FlagTables.h"

#include <cstring>
#include <strings.h>

namespace
{
// A specifier that sets flags. Group: specifiers of one non-zero group exclude each other.
template <typename TFlags>
struct TSpecifierRow
{
	const char* Name;
	TFlags Flags;
	int32 Group;
};

// Specifiers that carry a value and set no flag (editor metadata, or handled by name).
using FValueSpecifierList = const char* const[];

// Rows with CLASS_None change no flag but still take part in the group check: Blueprintable is
// accepted and leaves the flags as they were, while Blueprintable together with NotBlueprintable
// is an error.
const TSpecifierRow<EClassFlags> ClassSpecifiers[] = {
    {"Abstract", CLASS_Abstract, 0},
    {"MinimalAPI", CLASS_MinimalAPI, 0},
    {"NotPlaceable", CLASS_NotPlaceable, 0},
    {"Transient", CLASS_Transient, 0},
    {"DefaultToInstanced", CLASS_DefaultToInstanced, 0},
    {"EditInlineNew", CLASS_EditInlineNew, 0},
    {"CollapseCategories", CLASS_CollapseCategories, 0},
    {"HideDropDown", CLASS_HideDropDown, 0},
    {"Const", CLASS_Const, 0},
    {"DefaultConfig", CLASS_DefaultConfig, 0},
    {"GlobalUserConfig", CLASS_GlobalUserConfig, 0},
    {"Blueprintable", CLASS_None, 1},
    {"NotBlueprintable", CLASS_None, 1},
    {"BlueprintType", CLASS_None, 2},
    {"NotBlueprintType", CLASS_None, 2},
};
FValueSpecifierList ClassValueSpecifiers = {"config", "meta", "ClassGroup", "HideCategories", "ShowCategories"};

// BlueprintPure brings the callable bit with it, so naming it alone is enough. Group 0 throughout
// lets a function combine these freely.
const TSpecifierRow<EFunctionFlags> FunctionSpecifiers[] = {
    {"BlueprintCallable", FUNC_BlueprintCallable, 0},
    {"BlueprintPure", FUNC_BlueprintPure | FUNC_BlueprintCallable, 0},
    {"BlueprintImplementableEvent", FUNC_Event | FUNC_BlueprintEvent, 0},
    {"BlueprintAuthorityOnly", FUNC_BlueprintAuthorityOnly, 0},
    {"BlueprintCosmetic", FUNC_BlueprintCosmetic, 0},
};
FValueSpecifierList FunctionValueSpecifiers = {"Category", "meta"};

// Group 1 says where the value shows and whether it can be edited, group 2 how Blueprints see it.
// One of each may be combined: EditAnywhere with BlueprintReadOnly gives CPF_Edit,
// CPF_BlueprintVisible and CPF_BlueprintReadOnly, but EditAnywhere with VisibleAnywhere is
// rejected.
const TSpecifierRow<EPropertyFlags> PropertySpecifiers[] = {
    {"EditAnywhere", CPF_Edit, 1},
    {"EditDefaultsOnly", CPF_Edit | CPF_DisableEditOnInstance, 1},
    {"EditInstanceOnly", CPF_Edit | CPF_DisableEditOnTemplate, 1},
    {"VisibleAnywhere", CPF_Edit | CPF_EditConst, 1},
    {"VisibleDefaultsOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance, 1},
    {"VisibleInstanceOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate, 1},
    {"BlueprintReadWrite", CPF_BlueprintVisible, 2},
    {"BlueprintReadOnly", CPF_BlueprintVisible | CPF_BlueprintReadOnly, 2},
    {"Transient", CPF_Transient, 0},
    {"DuplicateTransient", CPF_DuplicateTransient, 0},
    {"Config", CPF_Config, 0},
    {"GlobalConfig", CPF_GlobalConfig | CPF_Config, 0},
    {"SaveGame", CPF_SaveGame, 0},
    {"AdvancedDisplay", CPF_AdvancedDisplay, 0},
    {"Instanced", CPF_InstancedReference | CPF_ExportObject, 0},
    {"NoClear", CPF_NoClear, 0},
};
FValueSpecifierList PropertyValueSpecifiers = {"Category", "meta"};

// Access sections, for functions and for the native-access bits of properties.
const EFunctionFlags FunctionAccessFlags[] = {FUNC_Public, FUNC_Protected, FUNC_Private};
// Both access arrays are indexed by the numeric value of EAccess, so their entries must stay in
// the order Public, Protected, Private.
const EPropertyFlags PropertyAccessFlags[] = {CPF_NativeAccessSpecifierPublic, CPF_NativeAccessSpecifierProtected,
                                              CPF_NativeAccessSpecifierPrivate};

// Class flags a compiled-in class hands over through its static-class getter.
constexpr EClassFlags StaticClassFlagMask = CLASS_Transient | CLASS_DefaultConfig | CLASS_GlobalUserConfig |
                                            CLASS_Config | CLASS_Interface | CLASS_Deprecated | CLASS_Abstract;

// Parameter flags: every parameter is a native-public parameter; the rest follows its declaration.
constexpr EPropertyFlags ParamFlags = CPF_Parm | CPF_NativeAccessSpecifierPublic;
// A return value is described as a parameter the function writes, hence the out bit beside the
// return bit.
constexpr EPropertyFlags ReturnParamFlags = ParamFlags | CPF_OutParm | CPF_ReturnParm;

// Specifiers are matched without regard to case, as the engine's users write them both ways.
bool SameName(const std::string& A, const char* B)
{
	return strcasecmp(A.c_str(), B) == 0;
}

// Returns false so that a caller can record the error and leave in one statement.
bool Fail(FReflectError& OutError, const std::string& File, int32 Line, const std::string& Message)
{
	OutError = {File, Line, Message};
	return false;
}

// Ors the flags of every specifier into OutFlags; rejects unknown ones, misplaced values and clashes.
template <typename TFlags, size_t NumRows, size_t NumValues>
bool ApplySpecifiers(const std::vector<FSpecifier>& Specifiers, const TSpecifierRow<TFlags> (&Rows)[NumRows],
                     const char* const (&ValueNames)[NumValues], const char* Marker, TFlags& OutFlags,
                     const std::string& File, FReflectError& OutError)
{
	// Points into the constant tables, so the error message can name the earlier specifier of a
	// clash.
	std::vector<const TSpecifierRow<TFlags>*> Seen;
	for (const FSpecifier& Specifier : Specifiers)
	{
		bool bKnown = false;
		for (const char* ValueName : ValueNames)
		{
			if (SameName(Specifier.Key, ValueName))
			{
				if (!Specifier.bHasValue)
				{
					return Fail(OutError, File, Specifier.Line,
					            "specifier '" + Specifier.Key + "' of " + Marker + " needs a value");
				}
				// The search goes on into the flag rows. A name listed in both tables could not be
				// used at all, since here it needs a value and there it must have none, so keep
				// each name in one table per marker.
				bKnown = true;
			}
		}
		for (const TSpecifierRow<TFlags>& Row : Rows)
		{
			if (!SameName(Specifier.Key, Row.Name))
			{
				continue;
			}
			if (Specifier.bHasValue)
			{
				return Fail(OutError, File, Specifier.Line,
				            "specifier '" + Specifier.Key + "' of " + Marker + " takes no value");
			}
			// The check runs before the row is added, so a row is compared with earlier specifiers
			// only. Repeating a specifier of a non-zero group counts as a clash with itself;
			// repeating one of group 0 just sets the same bits again.
			for (const TSpecifierRow<TFlags>* Other : Seen)
			{
				if (Row.Group != 0 && Other->Group == Row.Group)
				{
					return Fail(OutError, File, Specifier.Line,
					            "specifiers '" + std::string(Other->Name) + "' and '" + Row.Name + "' of " + Marker +
					                " exclude each other");
				}
			}
			Seen.push_back(&Row);
			OutFlags = OutFlags | Row.Flags;
			bKnown = true;
		}
		if (!bKnown)
		{
			return Fail(OutError, File, Specifier.Line,
			            "unknown " + std::string(Marker) + " specifier '" + Specifier.Key + "'");
		}
	}
	return true;
}

bool HasSpecifier(const std::vector<FSpecifier>& Specifiers, const char* Name)
{
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (SameName(Specifier.Key, Name))
		{
			return true;
		}
	}
	return false;
}

// Const is tested first: `const FString&` becomes a const parameter and not an out parameter,
// while `FString&` becomes an out parameter.
EPropertyFlags DeriveParamFlags(const FTypeDef& Type)
{
	EPropertyFlags Flags = ParamFlags;
	if (Type.bConst)
	{
		Flags = Flags | CPF_ConstParm;
	}
	else if (Type.bReference)
	{
		Flags = Flags | CPF_OutParm;
	}
	return Flags;
}
} // namespace

bool ApplyClassSpecifiers(FClassDef& Class, const std::string& File, FReflectError& OutError)
{
	// Starting from no flags keeps bits of an earlier call from piling up. After a failure the
	// field may hold the flags of the specifiers that came before the bad one.
	Class.SpecifierFlags = CLASS_None;
	if (!ApplySpecifiers(Class.Specifiers, ClassSpecifiers, ClassValueSpecifiers, "UCLASS", Class.SpecifierFlags, File,
	                     OutError))
	{
		return false;
	}
	for (const FSpecifier& Specifier : Class.Specifiers)
	{
		if (SameName(Specifier.Key, "config"))
		{
			// The lexer keeps the quotes of a string literal, so config="Game" arrives with a
			// leading quote. It is refused because the header printer puts the name between quotes
			// of its own.
			if (Specifier.Value.empty() || Specifier.Value[0] == '"')
			{
				return Fail(OutError, File, Specifier.Line, "config name must be a plain name, as in config=Game");
			}
			Class.ConfigName = Specifier.Value;
		}
	}
	return true;
}

EClassFlags DeriveRecordClassFlags(const FClassDef& Class, EClassFlags SuperRecordFlags, bool bHasInstancedProperty)
{
	// Only the CLASS_Inherit part of the super class's flags passes down, so the super class must
	// be derived first. The class's own flags are added after that mask and are kept whether or
	// not they are inheritable.
	EClassFlags Flags = (SuperRecordFlags & CLASS_Inherit) | CLASS_Native | Class.SpecifierFlags;
	if (Class.bHasApi)
	{
		Flags = Flags | CLASS_RequiredAPI;
	}
	if (bHasInstancedProperty)
	{
		Flags = Flags | CLASS_HasInstancedReference;
	}
	return Flags;
}

EClassFlags DeriveStaticClassFlags(EClassFlags RecordFlags)
{
	// Bits outside the mask, such as CLASS_Native and CLASS_RequiredAPI, stay in the record flags
	// only.
	return RecordFlags & StaticClassFlagMask;
}

bool DeriveFunctionFlags(FFunctionDef& Function, const std::string& File, FReflectError& OutError)
{
	// Collected in a local, so Function.Flags is written only once every check has passed.
	EFunctionFlags Flags = FUNC_None;
	if (!ApplySpecifiers(Function.Specifiers, FunctionSpecifiers, FunctionValueSpecifiers, "UFUNCTION", Flags, File,
	                     OutError))
	{
		return false;
	}
	Function.bEvent = HasSpecifier(Function.Specifiers, "BlueprintImplementableEvent");
	if (Function.bEvent && (Function.bStatic || Function.bVirtual || Function.bConst))
	{
		return Fail(OutError, File, Function.Line,
		            "Blueprint event '" + Function.Name + "' cannot be static, virtual or const");
	}
	// An event's body is the generated caller into the Blueprint; every other function has a native body.
	if (!Function.bEvent)
	{
		Flags = Flags | FUNC_Native;
		// The parser also sets bVirtual for `override` and `final`, so those functions do not get
		// FUNC_Final. A public static function ends up with FUNC_Native, FUNC_Final, FUNC_Static
		// and FUNC_Public.
		if (!Function.bVirtual)
		{
			Flags = Flags | FUNC_Final;
		}
	}
	if (Function.bStatic)
	{
		Flags = Flags | FUNC_Static;
	}
	if (Function.bConst)
	{
		Flags = Flags | FUNC_Const;
	}
	Flags = Flags | FunctionAccessFlags[static_cast<int32>(Function.Access)];
	for (FPropertyDef& Param : Function.Params)
	{
		Param.Flags = DeriveParamFlags(Param.Type);
		// Must agree with DeriveParamFlags on what an out parameter is. The return value does not
		// count here, although its own flags contain CPF_OutParm.
		if (Param.Type.bReference && !Param.Type.bConst)
		{
			Flags = Flags | FUNC_HasOutParms;
		}
	}
	if (Function.bHasReturn)
	{
		Function.ReturnFlags = ReturnParamFlags;
	}
	Function.Flags = Flags;
	return true;
}

bool DerivePropertyFlags(FPropertyDef& Property, bool bInstancedClass, const std::string& File, FReflectError& OutError)
{
	EPropertyFlags Flags = CPF_None;
	if (!ApplySpecifiers(Property.Specifiers, PropertySpecifiers, PropertyValueSpecifiers, "UPROPERTY", Flags, File,
	                     OutError))
	{
		return false;
	}
	if (bInstancedClass)
	{
		// The same two flags the Instanced specifier sets, so a property pointing to such a class
		// behaves as if it had been written there.
		Flags = Flags | CPF_InstancedReference | CPF_ExportObject;
	}
	Property.Flags = Flags | PropertyAccessFlags[static_cast<int32>(Property.Access)];
	return true;
}
