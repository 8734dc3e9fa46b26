/*
 * Checks the text of the generated files by searching it for expected fragments. FileText fetches
 * one file of a result, InOrder tests that fragments follow one another, and Hash pulls a captured
 * value out with a regular expression. The tests read the Engine() and Game() results, and the
 * hash test also reflects the game module twice more, once with an edited header. Fragments are
 * matched character for character, so a change of spacing or argument order in the generator needs
 * the same change here.
 */
#include "ReflectTestModules.h"

#include <gtest/gtest.h>

#include <regex>

using namespace ReflectTest;

namespace
{
// A missing file is recorded as a failure but does not stop the test, which goes on with an empty
// text. That record matters for checks that expect a fragment to be absent, since those would pass
// on an empty text.
std::string FileText(const FReflectResult& Result, const std::string& Name)
{
	const std::string* Text = FindFile(Result, Name);
	EXPECT_NE(Text, nullptr) << Name;
	return Text ? *Text : "";
}

// Whether the pieces appear in Text in this order.
bool InOrder(const std::string& Text, const std::vector<std::string>& Pieces)
{
	size_t Position = 0;
	for (const std::string& Piece : Pieces)
	{
		Position = Text.find(Piece, Position);
		if (Position == std::string::npos)
		{
			return false;
		}
		// Continues after the match, so one stretch of text cannot satisfy two pieces. Other text
		// may lie between them: for "a", "b" in "b a b" the search finds a at 2 and then b at 4.
		Position += Piece.size();
	}
	return true;
}

// Returns the first capture group of the first match, so Pattern needs a group in parentheses; no
// match gives an empty string.
std::string Hash(const std::string& Text, const std::string& Pattern)
{
	std::smatch Match;
	return std::regex_search(Text, Match, std::regex(Pattern)) ? Match[1].str() : "";
}

TEST(ReflectOutput, WritesTwoFilesPerHeaderThenTheModuleFiles)
{
	std::vector<std::string> Names;
	for (const FGeneratedFile& File : Game().Files)
	{
		Names.push_back(File.Name);
	}
	// Vector equality fixes the order and rules out extra files: eight headers give sixteen names,
	// then the init file and the manifest close the list.
	EXPECT_EQ(Names,
	          (std::vector<std::string>{
	              "Builder.generated.h", "Builder.gen.cpp", "Falling_Shape.generated.h", "Falling_Shape.gen.cpp",
	              "FileLoading.generated.h", "FileLoading.gen.cpp", "MyCharacter.generated.h", "MyCharacter.gen.cpp",
	              "MyPawn.generated.h", "MyPawn.gen.cpp", "ProjectSettings.generated.h", "ProjectSettings.gen.cpp",
	              "Shape_Block.generated.h", "Shape_Block.gen.cpp", "KorvelGameModeBase.generated.h",
	              "KorvelGameModeBase.gen.cpp", "Korvel.init.gen.cpp", "Korvel.manifest"}));
}

TEST(ReflectOutput, RecordListsRunLastDeclaredFirst)
{
	EXPECT_TRUE(InOrder(FileText(Game(), "MyCharacter.gen.cpp"),
	                    {"PropPointers[] = {", "&NewProp_OldPos,", "&NewProp_Direction,", "&NewProp_IsConnected,",
	                     "&NewProp_Speed,", "};"}));
	// The return value counts as declared after the parameters, so it leads the reversed list.
	EXPECT_TRUE(
	    InOrder(FileText(Game(), "FileLoading.gen.cpp"),
	            {"PropPointers[] = {", "&NewProp_ReturnValue,", "&NewProp_FileContents,", "&NewProp_FileName,", "};"}));
	// Native tables and function lists keep declaration order.
	EXPECT_TRUE(InOrder(FileText(Game(), "MyCharacter.gen.cpp"),
	                    {"{\"StartJump\", &AMyCharacter::execStartJump}", "{\"StopJump\", &AMyCharacter::execStopJump}",
	                     "{&Z_Construct_UFunction_AMyCharacter_StartJump, \"StartJump\"}",
	                     "{&Z_Construct_UFunction_AMyCharacter_StopJump, \"StopJump\"}"}));
}

// Covers three constructor kinds: a declared default constructor (AMyCharacter), none
// (UFileLoading) and a declared object-initializer constructor (AActor). With none, the body has
// to supply the constructor that its call macro uses.
TEST(ReflectOutput, BodyFollowsTheDeclaredConstructor)
{
	const std::string Character = FileText(Game(), "MyCharacter.generated.h");
	// Unreal's GENERATED_BODY() pastes __LINE__ into this macro name, so the number has to follow
	// the line on which the sample header uses it.
	EXPECT_NE(Character.find("#define Korvel_MyCharacter_h_14_GENERATED_BODY \\\n"), std::string::npos);
	EXPECT_NE(Character.find("DEFINE_DEFAULT_CONSTRUCTOR_CALL(AMyCharacter)"), std::string::npos);
	EXPECT_EQ(Character.find("FObjectInitializer"), std::string::npos);

	const std::string Library = FileText(Game(), "FileLoading.generated.h");
	EXPECT_NE(Library.find("DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFileLoading)"), std::string::npos);
	EXPECT_NE(Library.find("KORVEL_API UFileLoading(const FObjectInitializer& ObjectInitializer = "
	                       "FObjectInitializer::Get()) : Super(ObjectInitializer) {}"),
	          std::string::npos);

	// A class that declares the object-initializer constructor gets the call and no constructor of its own.
	const std::string Actor = FileText(Engine(), "Actor.generated.h");
	EXPECT_NE(Actor.find("DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AActor)"), std::string::npos);
	EXPECT_EQ(Actor.find("AActor(const FObjectInitializer&"), std::string::npos);
}

TEST(ReflectOutput, StaticFlagsAndConfigNameGoToTheBody)
{
	const std::string GameMode = FileText(Game(), "KorvelGameModeBase.generated.h");
	EXPECT_NE(GameMode.find("DECLARE_CLASS(AKorvelGameModeBase, AGameModeBase, COMPILED_IN_FLAGS(CLASS_Transient), "
	                        "CASTCLASS_None, TEXT(\"/Script/Korvel\"), KORVEL_API)"),
	          std::string::npos);
	// The flag tests give this class the config name "Game", the same as its base, yet its body
	// repeats no StaticConfigName.
	EXPECT_EQ(GameMode.find("StaticConfigName"), std::string::npos);
	EXPECT_NE(FileText(Engine(), "Pawn.generated.h")
	              .find("static const TCHAR* StaticConfigName() { return TEXT(\"Game\"); }"),
	          std::string::npos);
	// Without an export macro the class is declared without one.
	EXPECT_NE(FileText(Engine(), "BlueprintFunctionLibrary.generated.h")
	              .find("COMPILED_IN_FLAGS(CLASS_Abstract), CASTCLASS_None, TEXT(\"/Script/Engine\"), )"),
	          std::string::npos);
}

TEST(ReflectOutput, RecordsLocateEveryKindOfValue)
{
	const std::string Character = FileText(Engine(), "Character.gen.cpp");
	// C++ cannot take the offset of a bit-field, so the record reaches bPressedJump through a
	// generated function that sets it. A plain bool such as IsConnected below gets a setter too,
	// but with sizeof(bool) and true where the bit-field has sizeof(uint8) and false.
	EXPECT_NE(Character.find("((ACharacter*)Obj)->bPressedJump = 1;"), std::string::npos);
	EXPECT_NE(Character.find("sizeof(uint8), sizeof(ACharacter), false, "
	                         "&Z_Construct_UClass_ACharacter_Statics::NewProp_bPressedJump_SetBit};"),
	          std::string::npos);
	EXPECT_NE(Character.find("STRUCT_OFFSET(ACharacter, MovementClass)}, &UClass::StaticClass, "
	                         "&Z_Construct_UClass_UActorComponent_NoRegister};"),
	          std::string::npos);

	const std::string MyCharacter = FileText(Game(), "MyCharacter.gen.cpp");
	EXPECT_NE(MyCharacter.find("sizeof(bool), sizeof(AMyCharacter), true, "
	                           "&Z_Construct_UClass_AMyCharacter_Statics::NewProp_IsConnected_SetBit};"),
	          std::string::npos);
	EXPECT_NE(MyCharacter.find("STRUCT_OFFSET(AMyCharacter, OldPos)}, &Z_Construct_UScriptStruct_FVector};"),
	          std::string::npos);
	// The base lives in another module: declared with that module's export macro.
	EXPECT_NE(MyCharacter.find("ENGINE_API UClass* Z_Construct_UClass_ACharacter();\n"), std::string::npos);

	// Function values are located inside the generated parameter struct instead of the class. Its
	// name uses Falling_Shape, without the leading A of AFalling_Shape.
	const std::string Shape = FileText(Game(), "Falling_Shape.gen.cpp");
	EXPECT_NE(Shape.find("STRUCT_OFFSET(Falling_Shape_eventFindClass_Parms, ReturnValue)}, &UClass::StaticClass, "
	                     "&Z_Construct_UClass_UObject_NoRegister};"),
	          std::string::npos);
	EXPECT_NE(Shape.find("sizeof(Falling_Shape_eventFindClass_Parms), PropPointers, ARRAY_COUNT(PropPointers), 0, 0};"),
	          std::string::npos);
}

TEST(ReflectOutput, ThunksReadParametersAndWriteTheResult)
{
	// The parameters have to be read in declaration order and closed with P_FINISH before the
	// call. A static function is called through its class name, while a member such as FindClass
	// below goes through P_THIS.
	EXPECT_TRUE(InOrder(FileText(Game(), "FileLoading.gen.cpp"),
	                    {"DEFINE_FUNCTION(UFileLoading::execLoadStringFromFile)",
	                     "P_GET_PROPERTY(UStrProperty, Z_Param_FileName);",
	                     "P_GET_PROPERTY_REF(UStrProperty, Z_Param_Out_FileContents);", "P_FINISH;",
	                     "*(bool*)Z_Param__Result = UFileLoading::LoadStringFromFile(Z_Param_FileName, "
	                     "Z_Param_Out_FileContents);"}));
	EXPECT_TRUE(InOrder(FileText(Game(), "Falling_Shape.gen.cpp"),
	                    {"P_GET_PROPERTY(UStrProperty, Z_Param_ClassName);",
	                     "*(UClass**)Z_Param__Result = P_THIS->FindClass(Z_Param_ClassName);"}));
	EXPECT_NE(FileText(Game(), "ProjectSettings.gen.cpp")
	              .find("*(FString*)Z_Param__Result = UProjectSettings::GetAppVersion();"),
	          std::string::npos);
	// Classes without functions register an empty native table all the same.
	EXPECT_NE(FileText(Game(), "Builder.gen.cpp").find("void ABuilder::StaticRegisterNativesABuilder()\n{\n}\n"),
	          std::string::npos);
}

TEST(ReflectOutput, EventsCallIntoTheBlueprint)
{
	const std::string Actor = FileText(Engine(), "Actor.gen.cpp");
	// An event's body copies its arguments into the parameter struct and hands that to
	// ProcessEvent with the function looked up by name. With no parameters nullptr is passed
	// instead, as for ReceiveBeginPlay.
	EXPECT_TRUE(InOrder(Actor, {"void AActor::ReceiveTick(float DeltaSeconds)", "Actor_eventReceiveTick_Parms Parms{};",
	                            "Parms.DeltaSeconds = DeltaSeconds;",
	                            "ProcessEvent(FindFunctionChecked(FName(\"ReceiveTick\")), &Parms);"}));
	EXPECT_NE(Actor.find("ProcessEvent(FindFunctionChecked(FName(\"ReceiveBeginPlay\")), nullptr);"),
	          std::string::npos);
	// Events have no thunk.
	EXPECT_EQ(Actor.find("execReceiveTick"), std::string::npos);
	EXPECT_EQ(FileText(Engine(), "Actor.generated.h").find("execReceive"), std::string::npos);
}

TEST(ReflectOutput, RegistersClassesInHeaderOrderRecordFirst)
{
	const std::string Init = FileText(Game(), "Korvel.init.gen.cpp");
	std::vector<std::string> Order;
	for (const char* Name : {"ABuilder", "AFalling_Shape", "UFileLoading", "AMyCharacter", "AMyPawn",
	                         "UProjectSettings", "AShape_Block", "AKorvelGameModeBase"})
	{
		// The fragment stops after 0x because the hash that follows depends on the declaration.
		// Both entries of a class join one list, so InOrder also shows that the record precedes
		// the class entry.
		Order.push_back("static TClassCompiledInDefer<" + std::string(Name) + "> Z_CompiledInDeferRecord_" + Name +
		                "(TEXT(\"" + Name + "\"), sizeof(" + Name + "), 0x");
		Order.push_back("static FCompiledInDefer Z_CompiledInDefer_UClass_" + std::string(Name) +
		                "(Z_Construct_UClass_" + Name + ", &" + Name + "::StaticClass, TEXT(\"" + Name +
		                "\"), TEXT(\"/Script/Korvel\"), false, nullptr, nullptr);");
	}
	EXPECT_TRUE(InOrder(Init, Order));
	EXPECT_NE(Init.find("{\"/Script/Korvel\", PKG_CompiledIn, 0x"), std::string::npos);
}

// The declaration hash of a class follows its declaration alone; the package's follow them all.
TEST(ReflectOutput, HashesFollowTheDeclarations)
{
	std::vector<FHeaderSource> Headers = GameHeaders();
	for (FHeaderSource& Header : Headers)
	{
		if (Header.Path.ends_with("MyCharacter.h"))
		{
			// Both strings have 12 characters, so the edit changes the type but no length or line
			// number. If the field were not found, find would return npos and replace would throw
			// std::out_of_range.
			Header.Text.replace(Header.Text.find("float Speed;"), 12, "int32 Speed;");
		}
	}
	FReflectResult Changed;
	FReflectError Error;
	ASSERT_TRUE(ReflectModule(GameOptions(), Headers, {EngineManifest()}, Changed, Error)) << Error.ToString();
	FReflectResult Again;
	ASSERT_TRUE(ReflectModule(GameOptions(), GameHeaders(), {EngineManifest()}, Again, Error)) << Error.ToString();

	const std::string Before = FileText(Game(), "Korvel.init.gen.cpp");
	const std::string After = FileText(Changed, "Korvel.init.gen.cpp");
	// Unchanged input has to give identical text; otherwise the differences below would prove
	// nothing about the edit.
	EXPECT_EQ(FileText(Again, "Korvel.init.gen.cpp"), Before);

	const std::string CharacterHash =
	    "AMyCharacter\\(TEXT\\(\"AMyCharacter\"\\), sizeof\\(AMyCharacter\\), (0x[0-9A-F]{8})";
	const std::string BuilderHash = "ABuilder\\(TEXT\\(\"ABuilder\"\\), sizeof\\(ABuilder\\), (0x[0-9A-F]{8})";
	// One group spans both package hashes, so the inequality below holds as soon as either
	// changes.
	const std::string PackageHashes = "PKG_CompiledIn, (0x[0-9A-F]{8}, 0x[0-9A-F]{8})";
	ASSERT_FALSE(Hash(Before, CharacterHash).empty());
	EXPECT_NE(Hash(After, CharacterHash), Hash(Before, CharacterHash));
	EXPECT_EQ(Hash(After, BuilderHash), Hash(Before, BuilderHash));
	EXPECT_NE(Hash(After, PackageHashes), Hash(Before, PackageHashes));
	// IMPLEMENT_CLASS carries the same hash as the registration record.
	EXPECT_NE(FileText(Changed, "MyCharacter.gen.cpp")
	              .find("IMPLEMENT_CLASS(AMyCharacter, " + Hash(After, CharacterHash) + ");"),
	          std::string::npos);
}
} // namespace
