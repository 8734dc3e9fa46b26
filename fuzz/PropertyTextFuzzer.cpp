// The properties' text import on arbitrary values, as the host passes them on (UTF-8 lines). The
// first byte picks the property: string, float, bool, vector, int, class or object reference.
// An import either refuses the text and leaves the value as it was, or takes it; what the
// property then writes reads back to the same text, and a partial import stops inside the text.
#include "CoreUObject.h"
#include "FuzzCheck.h"

#include <cstdint>
#include <string_view>

namespace
{
UProperty* Properties[7];

// A value of the property's type, built and destroyed as the property says.
class FValue
{
public:
	explicit FValue(const UProperty& InProperty) : Property(InProperty)
	{
		Data =
		    FMemory::Malloc(static_cast<SIZE_T>(Property.GetSize()), static_cast<uint32>(Property.GetMinAlignment()));
		Property.InitializeValue(Data);
	}
	~FValue()
	{
		Property.DestroyValue(Data);
		FMemory::Free(Data);
	}
	FValue(const FValue&) = delete;
	FValue& operator=(const FValue&) = delete;

	FString Export() const
	{
		FString Text;
		Property.ExportTextItem(Text, Data);
		return Text;
	}

	const UProperty& Property;
	void* Data = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	InitUObject();
	ProcessNewlyLoadedUObjects();
	GIsInitialLoad = false;

	Properties[0] = NewObject<UStrProperty>();
	Properties[1] = NewObject<UFloatProperty>();
	Properties[2] = NewObject<UBoolProperty>();
	UStructProperty* Vector = NewObject<UStructProperty>();
	Vector->SetStruct(Z_Construct_UScriptStruct_FVector());
	Properties[3] = Vector;
	Properties[4] = NewObject<UIntProperty>();
	UClassProperty* ClassReference = NewObject<UClassProperty>();
	ClassReference->PropertyClass = UClass::StaticClass();
	ClassReference->MetaClass = UObject::StaticClass();
	Properties[5] = ClassReference;
	UObjectProperty* ObjectReference = NewObject<UObjectProperty>();
	ObjectReference->PropertyClass = UObject::StaticClass();
	Properties[6] = ObjectReference;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size == 0)
	{
		return 0;
	}
	const UProperty& Property = *Properties[Data[0] % std::size(Properties)];
	const FString Text = FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Data + 1), Size - 1));

	FValue Partial(Property);
	const TCHAR* After = Property.ImportText(*Text, Partial.Data);
	FUZZ_CHECK(!After || (After >= *Text && After <= *Text + Text.Len()), "an import ended outside its text");

	FValue Value(Property);
	const FString Before = Value.Export();
	if (!Property.ImportTextWhole(Text.View(), Value.Data))
	{
		FUZZ_CHECK(Value.Export().Equals(Before), "a refused text changed the value");
		return 0;
	}
	const FString Written = Value.Export();
	FValue Again(Property);
	FUZZ_CHECK(Property.ImportTextWhole(Written.View(), Again.Data), "what the property writes does not read back");
	FUZZ_CHECK(Again.Export().Equals(Written), "what the property writes reads back to another value");
	return 0;
}
