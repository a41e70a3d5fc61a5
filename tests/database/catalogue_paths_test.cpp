// The catalogue's names: '\' and letter case as the shipped files resolve them, names that
// would leave the program folder refused, and the user's copies of rewritten indexes.
#include "database/catalogue_paths.h"

#include <gtest/gtest.h>

#include "database/catalogue_fixture.h"

namespace orvane {
namespace {

using CataloguePathsTest = testing::CCatalogueTest;

TEST_F(CataloguePathsTest, NamesResolveInsideTheProgramFolderOnly) {
    WriteText("Rings/Solitaire.orv", "x");
    WriteText("top.lib", "x");
    // An empty path means the name is refused. A ".." between separators is enough for that, even
    // where the result would still lie in the folder, as with "Rings\..\top.lib"; "..a" is an
    // ordinary name. The last name is given its length, 7 + 1 + 4 = 12, because without it the
    // string would end at the null and be a plain "top.lib".
    const struct {
        std::string name;
        std::optional<std::string> path;  // relative to the program folder
    } cases[] = {
        {"top.lib", "top.lib"},
        {"TOP.LIB", "top.lib"},
        {"Rings\\Solitaire.orv", "Rings/Solitaire.orv"},
        {"Rings\\solitaire.ORV", "Rings/Solitaire.orv"},
        {"Rings/missing.orv", "Rings/missing.orv"},  // stays in the folder, so opening fails
        {"./top.lib", "./top.lib"},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\etc\\passwd", std::nullopt},
        {"../top.lib", std::nullopt},
        {"Rings/../../top.lib", std::nullopt},
        {"Rings\\..\\top.lib", std::nullopt},
        {"..", std::nullopt},
        {"a/..", std::nullopt},
        {"..a/b", "..a/b"},
        {std::string("top.lib\0../x", 12), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> path = CatalogueFile(c.name, Program());
        EXPECT_EQ(path, c.path ? std::optional(Program() + *c.path) : std::nullopt) << c.name;
    }
}

TEST_F(CataloguePathsTest, TheUsersCopyIsReadFirstAndWrittenWhenTheFolderIsReadOnly) {
    // Equal folders mean the indexes are rewritten in place, so there is no folder for copies. A
    // different second folder gets "database/" added to it and holds them.
    const CatalogueFolders writable = CatalogueFoldersFor(Program(), Program());
    EXPECT_TRUE(writable.userCopies.empty());
    const CatalogueFolders readOnly = CatalogueFoldersFor(Program(), Program() + "state/");
    EXPECT_EQ(readOnly.userCopies, Program() + "state/database/");

    WriteText("Sub/sub.lib", "shipped");
    // No copy exists yet, so reading falls back to the shipped index.
    EXPECT_EQ(IndexToRead("Sub\\sub.lib", readOnly), Program() + "Sub/sub.lib");
    const std::optional<std::string> copy = IndexToWrite("Sub\\sub.lib", readOnly);
    ASSERT_EQ(copy, Program() + "state/database/Sub/sub.lib");
    // IndexToWrite makes the folders on the way but not the file, so the path can be opened for
    // writing at once.
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "state/database/Sub"));
    WriteText("state/database/Sub/sub.lib", "copy");
    EXPECT_EQ(IndexToRead("Sub\\sub.lib", readOnly), *copy);
    // The copy written above still exists, but without a folder for copies it is ignored.
    EXPECT_EQ(IndexToRead("Sub\\sub.lib", writable), Program() + "Sub/sub.lib");
    EXPECT_EQ(IndexToWrite("Sub\\sub.lib", writable), Program() + "Sub/sub.lib");
    EXPECT_FALSE(IndexToWrite("../sub.lib", readOnly));
    EXPECT_FALSE(IndexToRead("../sub.lib", readOnly));
}

}  // namespace
}  // namespace orvane
