/*
 * Turns a project file's JSON into the descriptor that engine start-up walks to load modules. Load
 * reads the bytes and hands them to Read, which checks the version first, then the optional
 * fields, and passes the module entries one by one to ReadModule. The first problem ends the
 * reading; its text climbs back through OutError, and Load puts the file's path in front. Names of
 * types and phases must match the two tables letter for letter.
 */
#include "ProjectDescriptor.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace
{
// The newest project file format this engine reads.
constexpr int32 LatestFileVersion = 3;

template <typename EnumType, SIZE_T Count>
std::optional<EnumType> FindByName(const std::pair<std::string_view, EnumType> (&Table)[Count], std::string_view Name)
{
	for (const auto& [EntryName, Value] : Table)
	{
		if (EntryName == Name)
		{
			return Value;
		}
	}
	return std::nullopt;
}

const std::pair<std::string_view, EHostType> HostTypes[] = {
    {"Runtime", EHostType::Runtime},
    {"RuntimeNoCommandlet", EHostType::RuntimeNoCommandlet},
    {"ClientOnly", EHostType::ClientOnly},
    {"ServerOnly", EHostType::ServerOnly},
    {"Developer", EHostType::Developer},
    {"Editor", EHostType::Editor},
    {"EditorNoCommandlet", EHostType::EditorNoCommandlet},
    {"Program", EHostType::Program},
};

// None is accepted here, but FEngineLoop::Init goes through the other three phases only, so it
// does not load a module marked None.
const std::pair<std::string_view, ELoadingPhase> LoadingPhases[] = {
    {"PreDefault", ELoadingPhase::PreDefault},
    {"Default", ELoadingPhase::Default},
    {"PostDefault", ELoadingPhase::PostDefault},
    {"None", ELoadingPhase::None},
};

bool Fail(FString& OutError, const std::string& Message)
{
	OutError = FString::FromUtf8(Message);
	return false;
}

// Fills OutModule only after the checks have passed. Messages count modules from 1, so index 0 is
// "module 1", and switch to the module's name once that is known.
bool ReadModule(const nlohmann::json& Entry, size_t Index, FModuleDescriptor& OutModule, FString& OutError)
{
	const std::string Where = "module " + std::to_string(Index + 1);
	if (!Entry.is_object())
	{
		return Fail(OutError, Where + " is not an object");
	}
	const auto Name = Entry.find("Name");
	if (Name == Entry.end() || !Name->is_string() || Name->get_ref<const std::string&>().empty())
	{
		return Fail(OutError, Where + " has no \"Name\"");
	}
	const std::string& NameText = Name->get_ref<const std::string&>();
	const auto Type = Entry.find("Type");
	if (Type == Entry.end() || !Type->is_string())
	{
		return Fail(OutError, "module '" + NameText + "' has no \"Type\"");
	}
	const std::optional<EHostType> HostType = FindByName(HostTypes, Type->get_ref<const std::string&>());
	if (!HostType)
	{
		return Fail(OutError, "module '" + NameText + "' has the unknown type '" + Type->get<std::string>() + "'");
	}
	// A missing LoadingPhase means Default, but one that is present must be a known string: null
	// or 3 is an error, and dump can print such a value whatever its JSON type.
	ELoadingPhase Phase = ELoadingPhase::Default;
	if (const auto PhaseEntry = Entry.find("LoadingPhase"); PhaseEntry != Entry.end())
	{
		const std::optional<ELoadingPhase> Found =
		    PhaseEntry->is_string() ? FindByName(LoadingPhases, PhaseEntry->get_ref<const std::string&>())
		                            : std::nullopt;
		if (!Found)
		{
			return Fail(OutError,
			            "module '" + NameText + "' has an unsupported \"LoadingPhase\" " + PhaseEntry->dump());
		}
		Phase = *Found;
	}
	OutModule = {FString::FromUtf8(NameText), *HostType, Phase};
	return true;
}
} // namespace

// The other types, such as Editor or ServerOnly, are valid in a project file but are passed over
// when the game starts.
bool FModuleDescriptor::IsLoadedByGame() const
{
	return Type == EHostType::Runtime || Type == EHostType::RuntimeNoCommandlet || Type == EHostType::ClientOnly;
}

bool FProjectDescriptor::Read(const std::string& Text, FString& OutError)
{
	// No exceptions: a parse error gives a discarded value.
	const nlohmann::json Root = nlohmann::json::parse(Text, nullptr, false);
	if (Root.is_discarded())
	{
		return Fail(OutError, "not valid JSON");
	}
	if (!Root.is_object())
	{
		return Fail(OutError, "not a JSON object");
	}
	const auto Version = Root.find("FileVersion");
	if (Version == Root.end() || !Version->is_number_integer())
	{
		return Fail(OutError, "no whole-number \"FileVersion\"");
	}
	// The range is checked on 64 bits before the narrowing below: 4294967297 would become 1 as an
	// int32 and pass.
	const int64 VersionValue = Version->get<int64>();
	if (VersionValue < 1 || VersionValue > LatestFileVersion)
	{
		return Fail(OutError, "unsupported \"FileVersion\" " + std::to_string(VersionValue));
	}
	FileVersion = static_cast<int32>(VersionValue);

	EngineAssociation.Empty();
	if (const auto Association = Root.find("EngineAssociation"); Association != Root.end())
	{
		if (!Association->is_string())
		{
			return Fail(OutError, "\"EngineAssociation\" is not a string");
		}
		EngineAssociation = FString::FromUtf8(Association->get_ref<const std::string&>());
	}

	// Emptied first so that a second Read does not add to the modules of the first. After a
	// failure the list holds the entries that came before the bad one.
	Modules.clear();
	if (const auto ModuleList = Root.find("Modules"); ModuleList != Root.end())
	{
		if (!ModuleList->is_array())
		{
			return Fail(OutError, "\"Modules\" is not a list");
		}
		for (size_t Index = 0; Index < ModuleList->size(); ++Index)
		{
			FModuleDescriptor Module;
			if (!ReadModule((*ModuleList)[Index], Index, Module, OutError))
			{
				return false;
			}
			Modules.push_back(Module);
		}
	}
	return true;
}

bool FProjectDescriptor::Load(const FString& Path, FString& OutError)
{
	// Binary mode gives the parser the bytes unaltered. An empty file opens, so it gets past the
	// check below and fails in Read as invalid JSON.
	std::ifstream File(Path.ToUtf8(), std::ios::binary);
	std::string Text = File ? std::string(std::istreambuf_iterator<char>(File), {}) : std::string();
	if (!File.is_open() || File.bad())
	{
		OutError = FString(TEXT("cannot read project file '")) + Path + TEXT("'");
		return false;
	}
	FString Problem;
	if (!Read(Text, Problem))
	{
		OutError = FString(TEXT("malformed project file '")) + Path + TEXT("': ") + Problem;
		return false;
	}
	return true;
}
