/*
 * Feeds header texts held in memory to the generator and checks what it rejects and what it passes
 * over. The table pairs each malformed header with the line and the message part expected, and one
 * test body checks them all through ReflectTestModule. Two single tests follow: one for headers
 * whose file names collide, and one for a valid header full of constructs that the generator has
 * to skip. No generated code is compiled here.
 */
#include "ReflectTestModules.h"

#include <gtest/gtest.h>

using namespace ReflectTest;

namespace
{
// Line counts from one within Source. Message is only a part of the expected text, so a message
// may say more without breaking its row.
struct FErrorCase
{
	const char* Name;
	const char* Source;
	int32 Line;
	const char* Message;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as FErrorCase.
void PrintTo(const FErrorCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class MalformedHeader : public testing::TestWithParam<FErrorCase>
{
};

TEST_P(MalformedHeader, FailsAtItsLine)
{
	const FErrorCase& Case = GetParam();
	FReflectResult Result;
	FReflectError Error;
	// Stops the test if the header is accepted, since Error would then have nothing to compare.
	ASSERT_FALSE(ReflectTestModule({{"Bad.h", Case.Source}}, Result, Error));
	EXPECT_EQ(Error.File, "Bad.h");
	EXPECT_EQ(Error.Line, Case.Line) << Error.ToString();
	EXPECT_NE(Error.Message.find(Case.Message), std::string::npos) << Error.ToString();
	// Pins the form of the printed error, for example "Bad.h:6: error: " and then the message.
	EXPECT_TRUE(Error.ToString().starts_with("Bad.h:" + std::to_string(Case.Line) + ": error: "));
	// A failed run must not hand out part of its files, or a caller could write an incomplete
	// module.
	EXPECT_TRUE(Result.Files.empty());
}

#define CLASS_HEAD "UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n"

INSTANTIATE_TEST_SUITE_P(
    Reflect, MalformedHeader,
    testing::Values(
        // Markers and declarations the generator does not read.
        FErrorCase{"PropertyOutsideClass", "#pragma once\n\nUPROPERTY()\nint32 Loose;\n", 3, "outside a class"},
        FErrorCase{"StructMarker", "USTRUCT()\nstruct FBad\n{\n};\n", 1, "not supported"},
        FErrorCase{"ClassInNamespace", "namespace Game\n{\nUCLASS()\nclass UBad : public UObject {};\n}\n", 3,
                   "file scope"},
        FErrorCase{"NoBody", "UCLASS()\nclass UBad : public UObject\n{\n\tint32 X;\n};\n", 1, "no GENERATED_BODY"},
        FErrorCase{"SecondBody", CLASS_HEAD "\tGENERATED_BODY()\n};\n", 5, "second GENERATED_BODY"},
        FErrorCase{"NotClosed", CLASS_HEAD "\tUPROPERTY()\n\tint32 X;\n", 1, "not closed"},
        FErrorCase{"UnbalancedMember", CLASS_HEAD "\tvoid Skipped() { Call(); ) }\n};\n", 5, "without a matching"},
        FErrorCase{"CommentNotClosed", "/* header\n\nUCLASS()\n", 1, "comment is not closed"},
        FErrorCase{"StringNotClosed", CLASS_HEAD "\tconst char* Text = \"open;\n};\n", 5, "string literal"},
        FErrorCase{"MarkerInNestedStruct", CLASS_HEAD "\tstruct FInner\n\t{\n\t\tUPROPERTY()\n\t\tint32 X;\n\t};\n};\n",
                   7, "only read directly inside"},
        FErrorCase{"StructNotClass", "UCLASS()\nstruct UBad : public UObject\n{\n};\n", 2,
                   "must be followed by a class"},
        FErrorCase{"NoBase", "UCLASS()\nclass UBad\n{\n\tGENERATED_BODY()\n};\n", 3, "must derive"},
        FErrorCase{"PrivateBase", "UCLASS()\nclass UBad : private UObject\n{\n\tGENERATED_BODY()\n};\n", 2,
                   "derive publicly"},
        FErrorCase{"TwoBases", "UCLASS()\nclass UBad : public UObject, public UOther\n{\n\tGENERATED_BODY()\n};\n", 2,
                   "exactly one class"},
        FErrorCase{"BadPrefix", "UCLASS()\nclass FBad : public UObject\n{\n\tGENERATED_BODY()\n};\n", 1,
                   "prefix 'A' or 'U'"},
        // Specifiers.
        FErrorCase{"UnknownClassSpecifier",
                   "UCLASS(Placeable)\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n", 1,
                   "unknown UCLASS specifier 'Placeable'"},
        FErrorCase{"ConfigWithoutValue", "UCLASS(config)\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n", 1,
                   "needs a value"},
        FErrorCase{"FlagWithValue", CLASS_HEAD "\tUPROPERTY(EditAnywhere=true)\n\tint32 X;\n};\n", 5, "takes no value"},
        FErrorCase{"UnknownPropertySpecifier", CLASS_HEAD "\tUPROPERTY(EditAnyware)\n\tint32 X;\n};\n", 5,
                   "unknown UPROPERTY specifier 'EditAnyware'"},
        FErrorCase{"ExclusiveEditSpecifiers",
                   CLASS_HEAD "\tUPROPERTY(EditAnywhere,\n\t\tVisibleAnywhere)\n\tint32 X;\n};\n", 6,
                   "exclude each other"},
        FErrorCase{"UnknownFunctionSpecifier", CLASS_HEAD "\tUFUNCTION(BlueprintNativeEvent)\n\tvoid F();\n};\n", 5,
                   "unknown UFUNCTION specifier"},
        FErrorCase{"SpecifiersNotClosed", CLASS_HEAD "\tUPROPERTY(EditAnywhere\n\tint32 X;\n};\n", 6, "expected ','"},
        // Properties.
        FErrorCase{"UnsupportedPropertyType", CLASS_HEAD "\tUPROPERTY()\n\tTArray<int32> Values;\n};\n", 6,
                   "type 'TArray'"},
        FErrorCase{"PlainIntProperty", CLASS_HEAD "\tUPROPERTY()\n\tint Count;\n};\n", 6, "type 'int'"},
        FErrorCase{"ObjectByValue", CLASS_HEAD "\tUPROPERTY()\n\tAActor Target;\n};\n", 6, "held by pointer"},
        FErrorCase{"ArrayProperty", CLASS_HEAD "\tUPROPERTY()\n\tfloat Values[3];\n};\n", 6,
                   "arrays are not supported"},
        FErrorCase{"TwoDeclarators", CLASS_HEAD "\tUPROPERTY()\n\tfloat A, B;\n};\n", 6, "one property per UPROPERTY"},
        FErrorCase{"WideBitfield", CLASS_HEAD "\tUPROPERTY()\n\tuint32 bFlag : 2;\n};\n", 6, "one bit wide"},
        FErrorCase{"IntBitfield", CLASS_HEAD "\tUPROPERTY()\n\tint32 bFlag : 1;\n};\n", 6, "uint8 and uint32"},
        FErrorCase{"StaticProperty", CLASS_HEAD "\tUPROPERTY()\n\tstatic float Shared;\n};\n", 6, "'static' member"},
        FErrorCase{"UnknownObjectClass", CLASS_HEAD "\tUPROPERTY()\n\tUMissing* Thing;\n};\n", 6,
                   "'UMissing' in property 'Thing'"},
        FErrorCase{"DuplicateMember", CLASS_HEAD "\tUPROPERTY()\n\tfloat X;\n\tUPROPERTY()\n\tfloat X;\n};\n", 8,
                   "declared twice"},
        // Functions.
        FErrorCase{"UnnamedParameter", CLASS_HEAD "\tUFUNCTION()\n\tvoid F(float);\n};\n", 6, "needs a name"},
        FErrorCase{"ReferenceToPointer", CLASS_HEAD "\tUFUNCTION()\n\tvoid F(AActor*& Out);\n};\n", 6,
                   "references to pointers"},
        FErrorCase{"ReferenceReturn", CLASS_HEAD "\tUFUNCTION()\n\tFString& F();\n};\n", 6, "return by value"},
        FErrorCase{"ReturnValueParameter", CLASS_HEAD "\tUFUNCTION()\n\tvoid F(int32 ReturnValue);\n};\n", 6,
                   "reserved"},
        FErrorCase{"PureVirtual", CLASS_HEAD "\tUFUNCTION()\n\tvirtual void F() = 0;\n};\n", 6, "native body"},
        FErrorCase{"StaticConst", CLASS_HEAD "\tUFUNCTION()\n\tstatic void F() const;\n};\n", 6, "cannot be const"},
        FErrorCase{"StaticEvent", CLASS_HEAD "\tUFUNCTION(BlueprintImplementableEvent)\n\tstatic void F();\n};\n", 6,
                   "Blueprint event 'F'"},
        FErrorCase{"Overload", CLASS_HEAD "\tUFUNCTION()\n\tvoid F();\n\tUFUNCTION()\n\tvoid F(int32 X);\n};\n", 8,
                   "cannot be overloaded"},
        FErrorCase{"SubclassOfParameter", CLASS_HEAD "\tUFUNCTION()\n\tvoid F(TSubclassOf<AActor> Class);\n};\n", 6,
                   "TSubclassOf parameters"},
        FErrorCase{"UnknownParameterClass", CLASS_HEAD "\tUFUNCTION()\n\tvoid F(UMissing* Thing);\n};\n", 6,
                   "'UMissing' in function 'F'"},
        FErrorCase{"ConstructorFunction", CLASS_HEAD "\tUFUNCTION()\n\tUBad();\n};\n", 6, "constructor"},
        // Classes against each other and against the modules they depend on.
        FErrorCase{"UnknownBase", "UCLASS()\nclass UBad : public UMissing\n{\n\tGENERATED_BODY()\n};\n", 1,
                   "base class 'UMissing'"},
        FErrorCase{"ActorPrefix", "UCLASS()\nclass UBad : public AActor\n{\n\tGENERATED_BODY()\n};\n", 1, "prefix 'A'"},
        FErrorCase{"OtherModulesApi", "UCLASS()\nclass ENGINE_API UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n",
                   1, "exported with ENGINE_API"},
        FErrorCase{"ClassDeclaredTwice",
                   "UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n"
                   "UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n",
                   6, "already declared"},
        FErrorCase{"ClassOfOtherModule", "UCLASS()\nclass AActor : public UObject\n{\n\tGENERATED_BODY()\n};\n", 1,
                   "already declared in module Engine"},
        FErrorCase{"DerivesFromItself",
                   "UCLASS()\nclass UA : public UB\n{\n\tGENERATED_BODY()\n};\n"
                   "UCLASS()\nclass UB : public UA\n{\n\tGENERATED_BODY()\n};\n",
                   1, "derives from itself"}),
    [](const testing::TestParamInfo<FErrorCase>& Info) { return std::string(Info.param.Name); });

// Output files are named after the header without its folder, so A/Same.h and B/Same.h would both
// claim Same.generated.h.
TEST(ReflectErrors, HeadersWithTheSameFileNameCollide)
{
	// Neither header declares a class, so the collision has to be found from the names alone.
	const char* Source = "#pragma once\n";
	FReflectResult Result;
	FReflectError Error;
	ASSERT_FALSE(ReflectTestModule({{"A/Same.h", Source}, {"B/Same.h", Source}}, Result, Error));
	// The error falls on the header that comes second in the list.
	EXPECT_EQ(Error.File, "B/Same.h");
	EXPECT_NE(Error.Message.find("collide"), std::string::npos);
}

// Whatever is not reflected is passed over, however it is written.
TEST(ReflectErrors, SkipsMembersWithoutMarkers)
{
	FReflectResult Result;
	FReflectError Error;
	// Several lines are traps for a reader that counts braces or looks for marker names. The
	// UPROPERTY in HELPER belongs to a macro that runs over two lines, the "}" and '{' literals
	// must not change the nesting depth, and Table{1, 2} opens braces before the constructor's
	// body begins. Two markers remain to be read, each with metadata to digest, and the
	// declarations under them bring an initializer, a default argument and an inline body.
	ASSERT_TRUE(ReflectTestModule({{"Skips.h", R"(
#pragma once
#define HELPER(X) \
	UPROPERTY() X
class UInputComponent;
struct FLoose { int32 A = 1; };
UCLASS()
class TEST_API USkips : public UObject, public ISkippable
{
	GENERATED_BODY()

public:
	USkips() : Table{1, 2}, Name("}") {}
	~USkips();
	template <typename T>
	T Get() const { return T{}; }
	enum class EMode : uint8 { A, B };
	struct FNested { int32 Values[2] = {0, 1}; };
	using Super::Super;
	friend class UOther;
	int32 Table[2];
	const char* Name;
	char Brace = '{';
	std::function<void()> Callback = [] { return; };
	virtual void Tick(float DeltaSeconds) override;
	static_assert(sizeof(int32) == 4, "int32");

	UPROPERTY(EditAnywhere, Category = "Tuning", meta = (ClampMin = "0"))
	float Value = 1.0f;

	UFUNCTION(BlueprintCallable, Category = "Tuning")
	void Apply(const FString& Why, bool bForce = false) { Value += bForce ? 1.0f : 0.0f; }
};
)"}},
	                              Result, Error))
	    << Error.ToString();
	const FClassDef* Class = FindClass(Result, "USkips");
	ASSERT_NE(Class, nullptr);
	// Comes from the declared USkips(); the destructor and the using declaration for the base
	// constructors must not change the result.
	EXPECT_EQ(Class->Constructor, EConstructorKind::Default);
	// Only Value carries a marker of its own, so Table, Name, Brace and Callback must not appear,
	// nor anything from the macro. The size is asserted because the next line reads the first
	// entry.
	ASSERT_EQ(Class->Properties.size(), 1u);
	EXPECT_EQ(Class->Properties[0].Name, "Value");
	ASSERT_EQ(Class->Functions.size(), 1u);
	// Why and bForce are the two parameters; the void return adds no entry, and the default value
	// of bForce does not disturb the count.
	EXPECT_EQ(Class->Functions[0].Params.size(), 2u);
}
} // namespace
