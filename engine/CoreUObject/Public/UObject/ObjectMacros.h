/*
 * Defines the flag sets that objects, classes, functions, properties and packages carry, and the
 * macros that give a reflected class its static members. The flag enums are plain bit masks, and
 * the operators beside them keep a combined value in its own enum type. A class puts
 * DECLARE_CLASS, or one of the intrinsic forms built on it, in its body and IMPLEMENT_CLASS in one
 * source file. The first StaticClass call then passes the declared flags, the size and the
 * callbacks to GetPrivateStaticClassBody. Objects are constructed in memory that already exists,
 * through a placement form chosen by the EInternal tag.
 */
#pragma once

#include "CoreTypes.h"

// Flag values are the platform's, so that records and dumps read the same as its own.

enum EObjectFlags : uint32
{
	// With zero as the mask, UObjectBase::HasAnyFlags gives false and HasAllFlags gives true,
	// whatever the object holds.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	// The values jump from 0x80 to 0x400. Gaps like this one must stay, because renumbering would
	// change the meaning of flags already written into records.
	RF_NeedLoad = 0x00000400,
	// A newer version of this object exists; lookups pass it over.
	RF_NewerVersionExists = 0x00004000,
	// This bit and RF_FinishDestroyed are independent: 0x8000 and 0x10000 can both be set, so
	// testing one tells nothing about the other.
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_WasLoaded = 0x00080000,
	RF_LoadCompleted = 0x00200000,
};
// The built-in operator would yield a uint32, which does not convert back to the enum. This
// overload lets UObjectBase::SetFlags assign the result straight to its field. Example: RF_Public
// | RF_Transient is 0x01 | 0x40 = 0x41, still an EObjectFlags.
constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
	// The casts to uint32 select the built-in operator. Without them, A | B would call this same
	// function again without end. The other operators below cast for the same reason.
	return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
// The result is the set of shared bits, not a bool. As the enum is unscoped, it still compares
// with 0, which HasAnyFlags relies on. Example: 0x41 & RF_Transient gives 0x40, and 0x41 &
// RF_NeedLoad gives 0.
constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

// Kept apart from EObjectFlags as a scoped enum, so the compiler rejects a mix of the two sets.
// Nothing converts to an integer by itself either, so a test compares with None instead of 0, as
// HasAnyInternalFlags does.
enum class EInternalObjectFlags : uint32
{
	None = 0,
	// Written as shifts of an unsigned one: 1u << 25 is 0x02000000. The named flags lie between
	// bits 25 and 30.
	Native = 1u << 25,
	// Still being loaded by the background loader; lookups from other threads pass it over.
	AsyncLoading = 1u << 26,
	// Bit 27 has no name here, so the sequence goes from 26 to 28. Counting on from the previous
	// flag would give the wrong value.
	Unreachable = 1u << 28,
	PendingKill = 1u << 29,
	RootSet = 1u << 30,
};
// A scoped enum has no built-in bit operators, so SetInternalFlags would not compile without this
// one.
constexpr EInternalObjectFlags operator|(EInternalObjectFlags A, EInternalObjectFlags B)
{
	return static_cast<EInternalObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
// Serves both testing and clearing. ClearInternalFlags passes the inverted mask, so with Native
// and RootSet set (0x42000000), clearing Native leaves 0x40000000.
constexpr EInternalObjectFlags operator&(EInternalObjectFlags A, EInternalObjectFlags B)
{
	return static_cast<EInternalObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

// The underlying type must stay unsigned and 32 bits wide: CLASS_NewerVersionExists occupies the
// top bit, and class records carry these flags as a uint32. Two masks at the end group the flags,
// and a new flag belongs in them only if it is to be inherited or passed on by compiled-in
// classes.
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	// Left out of CLASS_Inherit, so a class derived from an abstract one is not abstract unless it
	// declares the flag itself.
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	// Part of CLASS_SaveInCompiledInClasses but not of CLASS_Inherit: a compiled-in class states
	// it for itself, and a subclass does not get it from its super class.
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	// In neither of the two masks below, so it belongs to one class object alone: a subclass does
	// not take it over.
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	// COMPILED_IN_FLAGS adds this bit, so a class declared through DECLARE_INTRINSIC_CLASS with
	// CLASS_None still has StaticClassFlags of 0x10000000. It is not inherited.
	CLASS_Intrinsic = 0x10000000u,
	// Also in neither mask. If it were inherited, a subclass would carry the mark of its super
	// class before its own construction.
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,

	// Flags a class takes over from its super class.
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig |
	                CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference |
	                CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig,
	// Flags a compiled-in class hands over through its static-class getter, beside CLASS_Intrinsic.
	CLASS_SaveInCompiledInClasses = CLASS_Abstract | CLASS_DefaultConfig | CLASS_GlobalUserConfig | CLASS_Config |
	                                CLASS_Transient | CLASS_Native | CLASS_NotPlaceable | CLASS_PerObjectConfig |
	                                CLASS_ConfigDoNotCheckDefaults | CLASS_EditInlineNew | CLASS_CollapseCategories |
	                                CLASS_Interface | CLASS_DefaultToInstanced | CLASS_HasInstancedReference |
	                                CLASS_Hidden | CLASS_HideDropDown | CLASS_Deprecated | CLASS_Intrinsic |
	                                CLASS_Const | CLASS_MinimalAPI | CLASS_RequiredAPI,
};
// The masks inside the enum do not use this overload: until the closing brace the enumerators have
// the underlying type, so the built-in operator combines them. Expressions after the enum, such as
// the one in COMPILED_IN_FLAGS, do use it.
constexpr EClassFlags operator|(EClassFlags A, EClassFlags B)
{
	return static_cast<EClassFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
// Keeps the flags that both operands share, for instance to cut a super class's flags down to
// CLASS_Inherit. CLASS_Abstract | CLASS_Config (0x05) masked that way leaves CLASS_Config (0x04).
constexpr EClassFlags operator&(EClassFlags A, EClassFlags B)
{
	return static_cast<EClassFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

// One bit for each listed kind of class. A class names its bit in its declaration, as UPackage
// does with CASTCLASS_UPackage, and a class without one passes CASTCLASS_None, as
// UObjectRedirector does. StaticClassCastFlags returns just what the class declared, without the
// bits of its super class.
enum EClassCastFlags : uint64
{
	CASTCLASS_None = 0x0000000000000000ull,
	CASTCLASS_UField = 0x0000000000000001ull,
	CASTCLASS_UIntProperty = 0x0000000000000002ull,
	CASTCLASS_UObjectProperty = 0x0000000000000004ull,
	CASTCLASS_UClassProperty = 0x0000000000000008ull,
	CASTCLASS_UFloatProperty = 0x0000000000000010ull,
	CASTCLASS_UClass = 0x0000000000000020ull,
	CASTCLASS_UFunction = 0x0000000000000040ull,
	CASTCLASS_UStruct = 0x0000000000000080ull,
	CASTCLASS_UBoolProperty = 0x0000000000000100ull,
	CASTCLASS_UStrProperty = 0x0000000000000200ull,
	CASTCLASS_UProperty = 0x0000000000000400ull,
	CASTCLASS_UObjectPropertyBase = 0x0000000000000800ull,
	CASTCLASS_UStructProperty = 0x0000000000001000ull,
	CASTCLASS_UScriptStruct = 0x0000000000002000ull,
	CASTCLASS_UPackage = 0x0000000000004000ull,
	CASTCLASS_UNumericProperty = 0x0000000000008000ull,
};
// There is no matching operator& for this enum. Masking two values uses the built-in one and
// yields a plain 64-bit integer, which is enough for a comparison with 0 but needs a cast to
// become flags again.
constexpr EClassCastFlags operator|(EClassCastFlags A, EClassCastFlags B)
{
	return static_cast<EClassCastFlags>(static_cast<uint64>(A) | static_cast<uint64>(B));
}

// Function records carry these in FFunctionParams::FunctionFlags. The type is unsigned because
// FUNC_NetValidate takes the top bit, 0x80000000.
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	FUNC_Net = 0x00000040u,
	FUNC_NetReliable = 0x00000080u,
	FUNC_NetRequest = 0x00000100u,
	FUNC_Exec = 0x00000200u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_NetResponse = 0x00001000u,
	FUNC_Static = 0x00002000u,
	FUNC_NetMulticast = 0x00004000u,
	FUNC_MulticastDelegate = 0x00010000u,
	// Access is three separate bits, not a number from a range, so each has to be tested by its
	// own flag.
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_NetServer = 0x00200000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_NetClient = 0x01000000u,
	FUNC_DLLImport = 0x02000000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_EditorOnly = 0x20000000u,
	FUNC_Const = 0x40000000u,
	FUNC_NetValidate = 0x80000000u,
};
// Lets a function record combine flags in a constant expression without a cast. FUNC_Native |
// FUNC_Public is 0x400 | 0x20000 = 0x20400.
constexpr EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B)
{
	return static_cast<EFunctionFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
constexpr EFunctionFlags operator&(EFunctionFlags A, EFunctionFlags B)
{
	return static_cast<EFunctionFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

// Needs 64 bits, as the highest flag here is bit 54. Any variable, parameter or cast on the way of
// these values must be as wide, or the upper flags vanish without an error.
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	// Parameter flags add up instead of replacing one another: CPF_Parm | CPF_OutParm |
	// CPF_ReturnParm is 0x80 | 0x100 | 0x400 = 0x580. A test for CPF_Parm alone therefore also
	// matches such a return value.
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	// Bit 32, the first flag that does not fit in a uint32.
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};
constexpr EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B)
{
	// The casts must be to uint64 here, unlike in the 32-bit sets. Through uint32, CPF_RepNotify |
	// CPF_Edit would come out as 0x1 instead of 0x100000001.
	return static_cast<EPropertyFlags>(static_cast<uint64>(A) | static_cast<uint64>(B));
}
constexpr EPropertyFlags operator&(EPropertyFlags A, EPropertyFlags B)
{
	return static_cast<EPropertyFlags>(static_cast<uint64>(A) & static_cast<uint64>(B));
}

enum EPackageFlags : uint32
{
	// The state in which a UPackage starts. UPackage::SetPackageFlags only adds bits to it, so
	// passing this value there changes nothing.
	PKG_None = 0x00000000u,
	PKG_NewlyCreated = 0x00000001u,
	PKG_ClientOptional = 0x00000002u,
	PKG_ServerSideOnly = 0x00000004u,
	// The package holds classes compiled into the program.
	PKG_CompiledIn = 0x00000010u,
};
// This set has no operator& of its own. UPackage::HasAnyPackageFlags uses the built-in one, whose
// integer result it compares with 0.
constexpr EPackageFlags operator|(EPackageFlags A, EPackageFlags B)
{
	return static_cast<EPackageFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

// Markers read by the reflection generator; they expand to nothing for the compiler.
#define UCLASS(...)
// Variadic, so an empty list or one with commas is accepted. The arguments vanish before
// compilation, so the compiler does not notice a misspelt one.
#define UPROPERTY(...)
#define UFUNCTION(...)
#define USTRUCT(...)
#define UMETA(...)
// Stands inside a parameter list: UPARAM(ref) int32& Value reaches the compiler as int32& Value.
#define UPARAM(...)

// Expands to the body the generator wrote for the class declared on this line.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
// The extra level is needed because ## pastes its operands unexpanded. Passing through here first
// turns CURRENT_FILE_ID and __LINE__ into their values; pasted directly, they would remain as
// those literal names.
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// The flags a compiled-in class passes to its static-class getter.
#define COMPILED_IN_FLAGS(TStaticFlags) (TStaticFlags | CLASS_Intrinsic)

// A bool record's set-bit function is called on a zeroed block, not on a constructed object, to
// find where the flag lies; for a polymorphic outer that block has no virtual table, which the
// undefined-behaviour sanitizer's dynamic-type check would report. Generated set-bit functions
// carry this attribute.
#define BOOL_SETBIT_FUNCTION_ATTRIBUTE __attribute__((no_sanitize("vptr")))

// Tag of the placement form by which the engine constructs an object in memory it has allocated.
enum EInternal
{
	// The choice is made by the pointer type, not by this value. Casting an address to EInternal*
	// picks the operator new of DECLARE_CLASS that returns the address unchanged. The class's own
	// operators hide the global placement form, so a plain void* does not compile there.
	EC_InternalUseOnlyConstructor,
};

// Tag of the constructors that build the engine's own class objects before the object system runs.
enum EStaticConstructor
{
	// Passed as an argument so that overload resolution picks the constructor meant for objects
	// that do not yet have a class or an outer.
	EC_StaticConstructor,
};

// The parameter by which a native thunk receives the address of its result slot.
#define RESULT_DECL void* const Z_Param__Result

// Declares and defines the thunk through which the script machine calls a native function.
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
// Takes the qualified name and omits static, which C++ forbids on a member's definition outside
// its class. The signature must match FNativeFuncPtr, and the parameter names matter as well: the
// P_ macros refer to Stack and Context by name.
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

// The members every reflected class declares. StaticClass builds the class object on its first
// call and afterwards returns the cached one.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)                     \
public:                                                                                                                \
	using Super = TSuperClass;                                                                                         \
	using ThisClass = TClass;                                                                                          \
	using WithinClass = UObject;                                                                                       \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags);                                         \
	static constexpr EClassCastFlags StaticClassCastFlagsValue = EClassCastFlags(TStaticCastFlags);                    \
	static constexpr const TCHAR* StaticPackageName = TPackage;                                                        \
	TRequiredAPI static UClass* StaticClass();                                                                         \
	static EClassCastFlags StaticClassCastFlags();                                                                     \
	static const TCHAR* StaticPackage();                                                                               \
	inline void* operator new(const size_t, EInternal* InMemory)                                                       \
	{                                                                                                                  \
		return InMemory;                                                                                               \
	}                                                                                                                  \
	inline void operator delete(void*, EInternal*) {}                                                                  \
	inline void* operator new(const size_t InSize)                                                                     \
	{                                                                                                                  \
		return FMemory::Malloc(InSize);                                                                                \
	}                                                                                                                  \
	inline void operator delete(void* InMemory)                                                                        \
	{                                                                                                                  \
		FMemory::Free(InMemory);                                                                                       \
	}

// The internal-constructor callback of a class that declares a default constructor: the
// initializer is not passed on, the constructor fetches it from the construction in progress.
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass)                                                                        \
	static void __DefaultConstructor(const FObjectInitializer& X)                                                      \
	{                                                                                                                  \
		if (X.GetObj())                                                                                                \
		{                                                                                                              \
			new ((EInternal*)X.GetObj()) TClass;                                                                       \
		}                                                                                                              \
	}

// The internal-constructor callback of a class constructed from the initializer.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)                                                     \
	static void __DefaultConstructor(const FObjectInitializer& X)                                                      \
	{                                                                                                                  \
		if (X.GetObj())                                                                                                \
		{                                                                                                              \
			new ((EInternal*)X.GetObj()) TClass(X);                                                                    \
		}                                                                                                              \
	}

// Defines the static-class getter of a reflected class. The reflected name is the class name
// without its one-letter type prefix. Registration is queued separately, by the module.
#define IMPLEMENT_CLASS(TClass, TClassCrc)                                                                             \
	UClass* TClass::StaticClass()                                                                                      \
	{                                                                                                                  \
		static UClass* PrivateStaticClass = nullptr;                                                                   \
		if (!PrivateStaticClass)                                                                                       \
		{                                                                                                              \
			GetPrivateStaticClassBody(                                                                                 \
			    StaticPackage(), &TEXT(#TClass)[1], PrivateStaticClass, &TClass::StaticRegisterNatives##TClass,        \
			    sizeof(TClass), TClass::StaticClassFlags, TClass::StaticClassCastFlags(), TClass::StaticConfigName(),  \
			    &InternalConstructor<TClass>, &InternalVTableHelperCtorCaller<TClass>, &TClass::AddReferencedObjects,  \
			    &TClass::Super::StaticClass, &TClass::WithinClass::StaticClass, false);                                \
		}                                                                                                              \
		return PrivateStaticClass;                                                                                     \
	}                                                                                                                  \
	EClassCastFlags TClass::StaticClassCastFlags()                                                                     \
	{                                                                                                                  \
		return StaticClassCastFlagsValue;                                                                              \
	}                                                                                                                  \
	const TCHAR* TClass::StaticPackage()                                                                               \
	{                                                                                                                  \
		return StaticPackageName;                                                                                      \
	}                                                                                                                  \
	static_assert(TClassCrc == TClassCrc, "The declaration hash is an integer constant")

// The engine's own classes of "/Script/CoreUObject" are declared by hand with these two macros.
// Each is constructed from an initializer and has no native functions.
#define DECLARE_INTRINSIC_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags)                                   \
	DECLARE_CLASS(TClass, TSuperClass, COMPILED_IN_FLAGS(TStaticFlags), TStaticCastFlags, TEXT("/Script/CoreUObject"), \
	              COREUOBJECT_API)                                                                                     \
	static void StaticRegisterNatives##TClass() {}                                                                     \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)

// An engine class that C++ cannot instantiate: constructing one is a fatal error.
#define DECLARE_ABSTRACT_INTRINSIC_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags)                          \
	DECLARE_CLASS(TClass, TSuperClass, COMPILED_IN_FLAGS(TStaticFlags), TStaticCastFlags, TEXT("/Script/CoreUObject"), \
	              COREUOBJECT_API)                                                                                     \
	static void StaticRegisterNatives##TClass() {}                                                                     \
	static void __DefaultConstructor(const FObjectInitializer& X)                                                      \
	{                                                                                                                  \
		if (X.GetObj())                                                                                                \
		{                                                                                                              \
			FDebug::Fatal("An abstract engine class cannot be constructed.");                                          \
		}                                                                                                              \
	}

// The zero hash has no effect, as IMPLEMENT_CLASS only compares it with itself. For UPackage the
// reflected name is the text "UPackage" from its second character on, "Package". Use it once per
// class, at namespace scope: a second use in another source file would define the members twice.
// The expansion ends without a semicolon, so the caller writes it.
#define IMPLEMENT_INTRINSIC_CLASS(TClass) IMPLEMENT_CLASS(TClass, 0)
