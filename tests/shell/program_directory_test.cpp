// The data folder in both layouts (beside the programs in the build, share/orvane/ when
// installed) and where an installed program writes its run files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interaction/state_folder.h"
#include "interaction/temp_folder.h"
#include "shell/build_info.h"
#include "shell/program_directory.h"

namespace orvane {
namespace {

TEST(ProgramLayout, DataFolderIsShareOrvaneWhenInstalledElseBesideTheProgram) {
    testing::CTempFolder prefix;
    ASSERT_FALSE(prefix.Path().empty());
    const std::string bin = prefix.Path() + "bin";
    std::filesystem::create_directories(bin);
    // The build: nothing beside bin/, so the data is the programs' own folder.
    EXPECT_EQ(ChooseDataFolder(bin, kInstalledDataFromPrograms), bin + "/");
    EXPECT_EQ(ChooseDataFolder(bin + "/", ""), bin + "/");

    std::filesystem::create_directories(prefix.Path() + "share/orvane");
    EXPECT_EQ(ChooseDataFolder(bin, kInstalledDataFromPrograms), prefix.Path() + "share/orvane/");
    EXPECT_EQ(ChooseDataFolder(bin + "/", kInstalledDataFromPrograms),
              prefix.Path() + "share/orvane/");
}

TEST(ProgramLayout, TheTestsRunFromTheBuildLayoutWithTheGeneratedDataBesideThem) {
    EXPECT_FALSE(ProgramDirectoryIsInstalled());
    EXPECT_TRUE(std::filesystem::is_regular_file(ProgramDirectory() + "gemlib"));
    EXPECT_TRUE(std::filesystem::is_directory(ProgramDirectory() + "MATERIAL"));
}

TEST(ProgramLayout, AnInstalledProgramWritesRunFilesToTheStateFolderEvenWhenItsFolderIsWritable) {
    testing::CTempFolder home;
    ASSERT_FALSE(home.Path().empty());
    EXPECT_EQ(ChooseStateFolder(home.Path(), home.Path() + "xdg", "/nowhere", false),
              home.Path() + "xdg/orvane/");
    EXPECT_EQ(ChooseStateFolder(home.Path(), "", home.Path(), false),
              home.Path() + ".local/state/orvane/");
}

}  // namespace
}  // namespace orvane
