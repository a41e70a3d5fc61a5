// The index files: three-line records, carriage returns, short and overlong lines, binary
// bytes, the bounds on huge files, and a rewrite that reads back and never loses the old index.
#include "database/database_index.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "database/catalogue_fixture.h"

namespace orvane {
namespace {

using testing::Record;

// Views the text's bytes in place and passes their count, so a NUL inside the text reaches the
// parser instead of ending it. The view only has to outlive the call.
DatabaseIndex Parse(const std::string& text) {
    return ParseDatabaseIndex(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Only the third line of each record is kept. Were the parser to slip by one line after a bad
// record, a kind or picture line would turn up here as a file name.
std::vector<std::string> Files(const DatabaseIndex& index) {
    std::vector<std::string> files;
    for (const DatabaseEntry& entry : index.entries)
        files.push_back(entry.file);
    return files;
}

TEST(DatabaseIndex, CountsOnlyCompleteRecordsAndIgnoresCarriageReturns) {
    const std::string longLine(kMaxIndexLine, 'x');
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> files;
        int refused;
    } cases[] = {
        {"seven lines hold two entries", "a\nb\nc\nd\ne\nf\ng\n", {"c", "f"}, 0},
        {"the last line without a line feed is incomplete", "a\nb\nc\nd\ne\nf", {"c"}, 0},
        {"carriage returns anywhere are dropped", "k\r\np\r\nr\ri\rng.orv\r\n", {"ring.orv"}, 0},
        {"empty lines are lines", "\n\n\n", {""}, 0},
        {"a line of exactly the longest length is kept", "k\np\n" + longLine + "\n", {longLine}, 0},
        // An overlong line refuses its record only: the records after it keep their places.
        {"a line one too long", "k\np\n" + longLine + "y\nk\np\nnext.orv\n", {"next.orv"}, 1},
        {"a megabyte line",
         "k\n" + std::string(1 << 20, 'z') + "\nf\nk\np\nnext.orv\n",
         {"next.orv"},
         1},
        {"a NUL byte", std::string("k\np\nri\0ng\nk\np\nnext.orv\n", 23), {"next.orv"}, 1},
        {"nothing", "", {}, 0},
    };
    // Leftover lines are not refusals: in the first case a to c and d to f make two entries, and g
    // is dropped with a refused count of 0. The NUL case passes its length, 23, because a
    // std::string built from the bare literal would end at the NUL.
    for (const auto& c : cases) {
        const DatabaseIndex index = Parse(c.text);
        EXPECT_TRUE(index.opened) << c.name;
        EXPECT_EQ(Files(index), c.files) << c.name;
        EXPECT_EQ(index.refusedRecords, c.refused) << c.name;
        EXPECT_FALSE(index.cutShort) << c.name;
    }
}

TEST(DatabaseIndex, OnlyTheThreeSpellingsOfDirectoryMarkASubLevel) {
    const std::pair<const char*, bool> kinds[] = {
        {"directory", true},   {"DIRECTORY", true}, {"Directory", true}, {"DirEctory", false},
        {"directory ", false}, {"design", false},   {"", false}};
    // An unknown or empty kind must still give an entry, since at(0) throws on an empty list.
    for (const auto& [kind, isLevel] : kinds)
        EXPECT_EQ(Parse(Record(kind, "p.bmp", "f")).entries.at(0).IsLevel(), isLevel) << kind;
}

TEST(DatabaseIndex, PiecesGiveTheSameIndexAsTheWhole) {
    const std::string text = Record("directory", "a.bmp", "a.lib") + Record("x", "b\\B.bmp", "b");
    CDatabaseIndexParser parser;
    // One byte per call puts every line and record boundary between two pieces, so the parser must
    // carry a half-read line over from one Feed to the next.
    for (const char byte : text)
        parser.Feed(std::span(reinterpret_cast<const std::uint8_t*>(&byte), 1));
    EXPECT_EQ(parser.Finish().entries, Parse(text).entries);
}

TEST(DatabaseIndex, AHugeIndexStopsAtItsBounds) {
    std::string many;
    // The <= writes one record more than the bound, so the last one must be dropped and reported
    // through cutShort.
    for (std::size_t k = 0; k <= kMaxIndexEntries; ++k)
        many += "k\np\nf\n";
    const DatabaseIndex index = Parse(many);
    EXPECT_EQ(index.entries.size(), kMaxIndexEntries);
    EXPECT_TRUE(index.cutShort);

    // Every three line feeds form a record of empty lines, so this text may meet the entry bound
    // before the byte bound; hence only an upper limit is checked on the entries.
    const std::string endless(kMaxIndexBytes + 1, '\n');
    const DatabaseIndex lines = Parse(endless);
    EXPECT_TRUE(lines.cutShort);
    EXPECT_LE(lines.entries.size(), kMaxIndexEntries);
}

using DatabaseIndexFileTest = testing::CCatalogueTest;

TEST_F(DatabaseIndexFileTest, ARewrittenIndexReadsBackWithItsKindsAsStored) {
    const std::vector<DatabaseEntry> entries = {
        {"Directory", "Rings\\rings.bmp", "Rings\\rings.lib"},
        {"model", "a.bmp", "a.orv"},
        {"", "", ""},
    };
    const std::string path = Program() + "orvn.lib";
    ASSERT_TRUE(WriteDatabaseIndex(path, entries));
    // Comparing the raw text first catches a mistake that writer and reader share, which the
    // read-back alone would miss.
    EXPECT_EQ(ReadText("orvn.lib"), Record("Directory", "Rings\\rings.bmp", "Rings\\rings.lib") +
                                        Record("model", "a.bmp", "a.orv") + Record("", "", ""));
    const DatabaseIndex read = ReadDatabaseIndex(path);
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.entries, entries);
}

TEST_F(DatabaseIndexFileTest, WhatIsNoRegularFileIsAnUnopenedLevel) {
    std::filesystem::create_directories(m_folder / "folder.lib");
    for (const std::string& path : {Program() + "missing.lib", Program() + "folder.lib",
                                    std::string("/dev/zero"), std::string()})
        EXPECT_FALSE(ReadDatabaseIndex(path).opened) << path;
}

// A file-size limit makes the write fail part-way as a full disk would; the old index stays.
TEST_F(DatabaseIndexFileTest, AFailedRewriteLeavesTheOldIndexWhole) {
    const std::string old = Record("d", "a.bmp", "a.orv");
    WriteText("orvn.lib", old);
    const std::vector<DatabaseEntry> large(2000, {"design", std::string(100, 'p'), "f.orv"});
    // The limit applies to a whole process and its hard value cannot be raised again without
    // privilege, so only a child takes it on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGXFSZ ends the process by default; ignored, it lets the write past 4096 bytes return
        // an error instead.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Exit code 0 means the rewrite reported failure. _exit skips exit handlers and the
        // flushing of stdio buffers copied from the parent.
        _exit(WriteDatabaseIndex(Program() + "orvn.lib", large) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadText("orvn.lib"), old);
    // The index must be the folder's sole entry, so a partial file left beside it fails the test.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace orvane
