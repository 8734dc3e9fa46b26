/*
 * Gives the file tests a temporary folder of their own and direct access to the bytes in it.
 * Reading and writing here use the standard library, so expected and actual content do not pass
 * through the file helper being tested.
 */
#pragma once

#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using FBytes = std::vector<uint8>;

inline void WriteBytes(const std::string& Path, const FBytes& Bytes)
{
	std::ofstream File(Path, std::ios::binary | std::ios::trunc);
	File.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// A file that cannot be opened reads as empty, so use ListFolder where that difference matters.
inline FBytes ReadBytes(const std::string& Path)
{
	std::ifstream File(Path, std::ios::binary);
	return FBytes(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted: what is left there after a save, temporary files included.
inline std::vector<std::string> ListFolder(const std::string& Path)
{
	std::vector<std::string> Names;
	for (const auto& Entry : std::filesystem::directory_iterator(Path))
	{
		Names.push_back(Entry.path().filename().string());
	}
	std::sort(Names.begin(), Names.end());
	return Names;
}

// A fresh folder under the system's temporary folder, removed after each test.
class FFilesTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// mkdtemp replaces the six X characters in this very string, so it must be writable, and
		// the finished path is read back from it.
		std::string Template = (std::filesystem::temp_directory_path() / "korvel-files-XXXXXX").string();
		ASSERT_NE(::mkdtemp(Template.data()), nullptr);
		Folder = Template;
	}

	void TearDown() override { std::filesystem::remove_all(Folder); }

	// An empty name gives the folder with a slash at the end.
	std::string NativePath(const std::string& Name) const { return Folder + "/" + Name; }
	FString PathOf(const std::string& Name) const { return FString::FromUtf8(NativePath(Name)); }

	std::string Folder;
};

inline FBytes BytesOf(const std::string& Text)
{
	return FBytes(Text.begin(), Text.end());
}
