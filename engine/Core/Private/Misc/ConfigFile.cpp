#include "Misc/ConfigFile.h"

#include "HAL/PlatformProcess.h"
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <system_error>

namespace
{
bool IsBlank(TCHAR Char)
{
	return Char == u' ' || Char == u'\t';
}

FStringView TrimBlanks(FStringView Text)
{
	while (!Text.empty() && IsBlank(Text.front()))
	{
		Text.remove_prefix(1);
	}
	while (!Text.empty() && IsBlank(Text.back()))
	{
		Text.remove_suffix(1);
	}
	return Text;
}

// Replaces the directory and name macros; any other text between percent signs stays as it is.
FString ExpandMacros(FStringView Value)
{
	if (Value.find(u'%') == FStringView::npos)
	{
		return FString(Value);
	}
	struct FMacro
	{
		FStringView Token;
		FString Replacement;
	};
	const FMacro Macros[] = {
	    {u"%GAME%", FApp::GetProjectName()},
	    {u"%GAMEDIR%", FPaths::ProjectDir()},
	    {u"%GAMEUSERDIR%", FPaths::ProjectUserDir()},
	    {u"%APPSETTINGSDIR%", FPlatformProcess::ApplicationSettingsDir()},
	};
	FString Result;
	while (!Value.empty())
	{
		const FMacro* Match = nullptr;
		if (Value.front() == u'%')
		{
			for (const FMacro& Macro : Macros)
			{
				if (Value.starts_with(Macro.Token))
				{
					Match = &Macro;
					break;
				}
			}
		}
		if (Match)
		{
			Result += Match->Replacement;
			Value.remove_prefix(Match->Token.size());
		}
		else
		{
			Result += Value.front();
			Value.remove_prefix(1);
		}
	}
	return Result;
}

void ProcessKeyLine(FStringView Line, FStringView SectionName, FConfigSection& Section)
{
	TCHAR Operation = u'=';
	if (Line.front() == u'+' || Line.front() == u'.' || Line.front() == u'-' || Line.front() == u'!')
	{
		Operation = Line.front();
		Line.remove_prefix(1);
	}
	const SIZE_T Equals = Line.find(u'=');
	if (Equals == FStringView::npos && Operation != u'!')
	{
		return;
	}
	const FStringView KeyText = TrimBlanks(Line.substr(0, Equals));
	if (KeyText.empty())
	{
		return;
	}
	const FName Key(KeyText);
	if (Operation == u'!')
	{
		Section.Remove(Key);
		return;
	}
	const FString Value = ExpandMacros(TrimBlanks(Line.substr(Equals + 1)));
	switch (Operation)
	{
		case u'+':
			Section.AddUnique(Key, Value, FConfigCacheIni::FindValueComparer(SectionName, KeyText));
			break;
		case u'.':
			Section.Add(Key, Value);
			break;
		case u'-':
			Section.Remove(Key, Value, FConfigCacheIni::FindValueComparer(SectionName, KeyText));
			break;
		default:
			Section.Set(Key, Value);
			break;
	}
}
} // namespace

SIZE_T FConfigNameHash::operator()(FStringView Name) const
{
	// FNV-1a over the lower-cased units, the same as GetTypeHash of an FString.
	uint32 Hash = 2166136261u;
	for (TCHAR Char : Name)
	{
		Hash = (Hash ^ FChar::ToLower(Char)) * 16777619u;
	}
	return Hash;
}

const FConfigSection* FConfigFile::FindSection(FStringView SectionName) const
{
	const auto Found = Sections.find(SectionName);
	return Found == Sections.end() ? nullptr : &Found->second;
}

FConfigSection* FConfigFile::FindSection(FStringView SectionName)
{
	const auto Found = Sections.find(SectionName);
	return Found == Sections.end() ? nullptr : &Found->second;
}

FConfigSection& FConfigFile::FindOrAddSection(FStringView SectionName)
{
	if (FConfigSection* Existing = FindSection(SectionName))
	{
		return *Existing;
	}
	return Sections.emplace(FString(SectionName), FConfigSection()).first->second;
}

void FConfigFile::ProcessInputFileContents(FStringView Contents)
{
	if (!Contents.empty() && Contents.front() == u'\xFEFF')
	{
		Contents.remove_prefix(1);
	}
	FConfigSection* CurrentSection = nullptr;
	FStringView CurrentSectionName;
	while (!Contents.empty())
	{
		const SIZE_T LineEnd = Contents.find_first_of(u"\r\n");
		const FStringView Line = TrimBlanks(Contents.substr(0, LineEnd));
		Contents.remove_prefix(LineEnd == FStringView::npos ? Contents.size() : LineEnd + 1);

		if (Line.empty() || Line.front() == u';' || Line.front() == u'#')
		{
			continue;
		}
		if (Line.front() == u'[' && Line.back() == u']' && Line.size() >= 2)
		{
			CurrentSectionName = TrimBlanks(Line.substr(1, Line.size() - 2));
			CurrentSection = &FindOrAddSection(CurrentSectionName);
			continue;
		}
		if (CurrentSection)
		{
			ProcessKeyLine(Line, CurrentSectionName, *CurrentSection);
		}
	}
}

bool FConfigFile::Combine(const FString& Path, FString& OutError)
{
	const FString FullPath = FPaths::ConvertRelativePathToFull(Path);
	FString Text;
	if (FFileHelper::LoadFileToString(Text, *FullPath))
	{
		ProcessInputFileContents(Text.View());
		return true;
	}
	std::error_code Error;
	if (!std::filesystem::exists(FullPath.ToUtf8(), Error) && !Error)
	{
		return true;
	}
	OutError = FString(TEXT("cannot read configuration file ")) + FullPath;
	return false;
}
