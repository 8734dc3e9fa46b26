/*
 * Turns static parameter records into live property, function, class and package objects. A class
 * first completes its dependencies, then builds its functions and properties and is linked last,
 * while a package calls the construct functions of its listed singletons. The records refer to
 * each other through function pointers, so construction can re-enter itself. Each entry point
 * therefore stores its result in the caller's cache early and returns at once when the work is
 * already done or under way.
 */
#include "UObject/CodeGen.h"

#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace CodeGen
{
namespace
{
template <class TProperty>
TProperty* NewProperty(UStruct* Outer, const FPropertyParamsBase& Params)
{
	TProperty* Property =
	    NewObject<TProperty>(Outer, TProperty::StaticClass(), FName(Params.NameUTF8), Params.ObjectFlags);
	checkf(Property, "A reflected property could not be created.");
	Property->ArrayDim = Params.ArrayDim;
	Property->PropertyFlags = Params.PropertyFlags;
	if (Params.RepNotifyFuncUTF8)
	{
		Property->RepNotifyFunc = FName(Params.RepNotifyFuncUTF8);
	}
	return Property;
}

// The downcast is unchecked, so this is only for kinds whose record really carries an offset. Bool
// records do not go through here, since SetBoolSize finds their offset by probing.
template <class TProperty>
TProperty* NewPropertyWithOffset(UStruct* Outer, const FPropertyParamsBase& Params)
{
	TProperty* Property = NewProperty<TProperty>(Outer, Params);
	Property->Offset_Internal = static_cast<const FPropertyParamsBaseWithOffset&>(Params).Offset;
	return Property;
}

UProperty* ConstructUProperty(UStruct* Outer, const FPropertyParamsBase& Params)
{
	switch (Params.Kind)
	{
		case EPropertyKind::Float:
			return NewPropertyWithOffset<UFloatProperty>(Outer, Params);
		case EPropertyKind::Int:
			return NewPropertyWithOffset<UIntProperty>(Outer, Params);
		case EPropertyKind::Str:
			return NewPropertyWithOffset<UStrProperty>(Outer, Params);
		case EPropertyKind::Bool:
		{
			const auto& BoolParams = static_cast<const FBoolPropertyParams&>(Params);
			UBoolProperty* Property = NewProperty<UBoolProperty>(Outer, Params);
			Property->SetBoolSize(BoolParams.ElementSize, BoolParams.bIsNativeBool, BoolParams.SizeOfOuter,
			                      BoolParams.SetBitFunc);
			return Property;
		}
		case EPropertyKind::Object:
		{
			const auto& ObjectParams = static_cast<const FObjectPropertyParams&>(Params);
			UObjectProperty* Property = NewPropertyWithOffset<UObjectProperty>(Outer, Params);
			// A record without a class getter accepts any object, so the property falls back to
			// the root class.
			Property->PropertyClass = ObjectParams.ClassFunc ? ObjectParams.ClassFunc() : UObject::StaticClass();
			return Property;
		}
		case EPropertyKind::Class:
		{
			const auto& ClassParams = static_cast<const FClassPropertyParams&>(Params);
			UClassProperty* Property = NewPropertyWithOffset<UClassProperty>(Outer, Params);
			Property->PropertyClass = ClassParams.ClassFunc ? ClassParams.ClassFunc() : UClass::StaticClass();
			// PropertyClass describes the stored value, which is itself a class object, while
			// MetaClass names the class that the stored class is measured against.
			Property->MetaClass = ClassParams.MetaClassFunc ? ClassParams.MetaClassFunc() : UObject::StaticClass();
			return Property;
		}
		case EPropertyKind::Struct:
		{
			const auto& StructParams = static_cast<const FStructPropertyParams&>(Params);
			UStructProperty* Property = NewPropertyWithOffset<UStructProperty>(Outer, Params);
			// The struct getter has no fallback, unlike the class getters above, so a struct
			// record must supply one.
			Property->SetStruct(StructParams.ScriptStructFunc());
			return Property;
		}
	}
	// Every case above returns, so this line is reached only by a kind that none of them handles.
	FDebug::Fatal("A property record names an unknown kind.");
}

// The records run last-declared first; putting each at the front of the children leaves them
// in declaration order.
void ConstructUProperties(UStruct* Outer, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties)
{
	for (int32 Index = 0; Index < NumProperties; ++Index)
	{
		Outer->AddCppProperty(ConstructUProperty(Outer, *PropertyArray[Index]));
	}
}
} // namespace

void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
{
	UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
	UFunction* SuperFunction = Params.SuperFunc ? Params.SuperFunc() : nullptr;
	// Building the outer may have built this function already.
	if (OutFunction)
	{
		return;
	}
	UFunction* NewFunction =
	    NewObject<UFunction>(Outer, UFunction::StaticClass(), FName(Params.NameUTF8), Params.ObjectFlags);
	checkf(NewFunction, "A reflected function could not be created.");
	// The cache is filled before the properties are built, so a record that leads back to this
	// function finds it and does not build a second one.
	OutFunction = NewFunction;
	NewFunction->SetSuperStruct(SuperFunction);
	NewFunction->FunctionFlags = Params.FunctionFlags;
	NewFunction->SetPropertiesSize(static_cast<int32>(Params.StructureSize));
	NewFunction->RPCId = Params.RPCId;
	NewFunction->RPCResponseId = Params.RPCResponseId;
	ConstructUProperties(NewFunction, Params.PropertyArray, Params.NumProperties);
	// Bind looks the name up in the owning class, so the outer has to be set by now. A native
	// function registered later still arrives, through AddNativeFunction, once the function is in
	// the class's map.
	NewFunction->Bind();
	NewFunction->StaticLink();
}

void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
{
	// The pointer alone proves nothing, because OutClass is filled before the class is complete;
	// the flag is what marks it as done or in progress.
	if (OutClass && (OutClass->ClassFlags & CLASS_Constructed))
	{
		return;
	}
	for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
	{
		Params.DependencySingletonFuncArray[Index]();
	}
	UClass* NewClass = Params.ClassNoRegisterFunc();
	// Filled before the functions are built, whose records name this class as their outer.
	OutClass = NewClass;
	// The dependencies run above may have led back here and constructed this class. Going on would
	// add its functions and properties a second time.
	if (NewClass->ClassFlags & CLASS_Constructed)
	{
		return;
	}
	NewClass->ForceRegistration();
	// The flag is set before the functions are created. A function's record calls the getter of
	// its outer, and if that is this class's construct function, the nested call must return early
	// instead of starting over.
	NewClass->ClassFlags = NewClass->ClassFlags | EClassFlags(Params.ClassFlags) | CLASS_Constructed;
	for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
	{
		const FClassFunctionLinkInfo& Link = Params.FunctionLinkArray[Index];
		NewClass->AddFunctionToFunctionMap(Link.CreateFuncPtr(), FName(Link.FuncNameUTF8));
	}
	ConstructUProperties(NewClass, Params.PropertyArray, Params.NumProperties);
	// A name in the record replaces the one given to the class's constructor; without one, that
	// earlier name stays.
	if (Params.ClassConfigNameUTF8)
	{
		NewClass->ClassConfigName = FName(Params.ClassConfigNameUTF8);
	}
	for (int32 Index = 0; Index < Params.NumImplementedInterfaces; ++Index)
	{
		const FImplementedInterfaceParams& Interface = Params.ImplementedInterfaceArray[Index];
		NewClass->Interfaces.push_back({Interface.ClassFunc(), Interface.Offset, Interface.bImplementedByK2});
	}
	// Linking walks the list of children, so it has to wait until the last property has been
	// added.
	NewClass->StaticLink();
}

void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
{
	if (OutPackage)
	{
		return;
	}
	const FString PackageName = FString::FromUtf8(Params.NameUTF8);
	UPackage* Package = FindPackage(nullptr, *PackageName);
	checkf(Package, "A compiled-in package was completed before its classes were registered.");
	// Stored before the singletons run, since their construction may ask for this package again
	// and must then return at the test above.
	OutPackage = Package;
	Package->SetPackageFlags(EPackageFlags(Params.PackageFlags));
	// The identifier is made from the two checksums in the record, so it changes when either of
	// them does.
	Package->SetGuid(FGuid(Params.BodyCRC, Params.DeclarationsCRC, 0, 0));
	for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
	{
		Params.SingletonFuncArray[Index]();
	}
}
} // namespace CodeGen
