// The file sink: printf's number texts from to_chars, content larger than the buffer, safe
// replacement that leaves nothing behind, stale temporaries of killed saves, and failures that
// name the system's reason.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "shell/file_sink.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The int fills the star in the format, so a single helper serves every precision the tests try.
std::string Printf(const char* format, int a, double v) {
    char text[512];
    std::snprintf(text, sizeof text, format, a, v);
    return text;
}

// Both stars are filled from the arguments. The 512 bytes leave room for the longest text compared
// here: DBL_MAX at six decimals takes 309 digits, a point and six more digits, 316 characters.
std::string PrintfFixed(int width, int decimals, double v) {
    char text[512];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, v);
    return text;
}

TEST(NumberText, MatchesPrintfOverAwkwardValues) {
    // The values sit where formatting tends to slip: the sign of negative zero, exact ties such as
    // 2.5 at no decimals, and roundings that change the exponent. At six digits 999999.5 rounds up
    // to 1e+06, so the choice between plain and exponent form must follow the rounded value, not
    // the raw one.
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.1,
                             0.5,
                             2.5,
                             0.125,
                             1e-4,
                             0.0001,
                             9.99995e-5,
                             1e-5,
                             123456.0,
                             999999.0,
                             999999.5,
                             1234567.0,
                             9.9999995,
                             0.99999949,
                             1.23456e-7,
                             1e15,
                             1e16,
                             1e300,
                             -1e-300,
                             5e-324,
                             DBL_MAX,
                             DBL_MIN,
                             static_cast<double>(1.2346f),
                             static_cast<double>(0.7071068f),
                             static_cast<double>(FLT_MAX),
                             static_cast<double>(FLT_MIN),
                             static_cast<double>(-0.0001f),
                             static_cast<double>(123.456f),
                             static_cast<double>(1e-4f) * 3};
    for (const double v : values) {
        // Seventeen significant digits are enough to tell any two doubles apart, so the loop ends
        // there.
        for (int precision = 1; precision <= 17; ++precision)
            EXPECT_EQ(GeneralText(v, precision), Printf("%.*g", precision, v))
                << v << " at precision " << precision;
        // Zero decimals must also drop the point itself.
        for (const int decimals : {0, 3, 6})
            EXPECT_EQ(FixedText(v, decimals, 8), PrintfFixed(8, decimals, v)) << v;
    }
    // Without a precision the text has six significant digits, as %g gives by default.
    EXPECT_EQ(GeneralText(1.23456), "1.23456");
    EXPECT_EQ(FixedText(-1.5, 3, 8), "  -1.500");
}

TEST(NumberText, MatchesPrintfOverRandomFloats) {
    // The fixed seed draws the same floats on each run, so a failure can be repeated.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t pattern = bits(random);
        float f;
        // Random bit patterns spread over all exponents, subnormals included, which a uniform
        // range of values would hardly reach. Copying the bytes avoids the undefined behaviour of
        // reading an integer through a float pointer.
        std::memcpy(&f, &pattern, sizeof f);
        if (!std::isfinite(f))
            continue;
        const double v = static_cast<double>(f);
        ASSERT_EQ(GeneralText(v), Printf("%.*g", 6, v)) << v;
        // The bound keeps the fixed texts to at most twelve digits before the point; the table of
        // awkward values covers the huge ones.
        if (std::fabs(v) < 1e12) {
            ASSERT_EQ(FixedText(v, 3, 8), PrintfFixed(8, 3, v)) << v;
        }
    }
}

class FileSinkTest : public ::testing::Test {
protected:
    // Each test works in a folder named after itself, so tests running side by side do not see
    // each other's files.
    fs::path m_folder;
    fs::path m_target;
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("orvane-sink-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was aborted never reached TearDown, and its leftovers would upset the exact
        // folder listings below.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_target = m_folder / "ring.orv";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A file that cannot be opened reads as empty text, so a comparison with expected content
    // fails instead of throwing.
    std::string Content(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The listing includes names that start with a dot, so temporaries show up in it. Directory
    // order is unspecified, hence the sort before comparing.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileSinkTest, StreamsMoreThanItsBufferAndKeepsPermissions) {
    // The unnamed stream closes at the end of the statement, so the old content is on disk before
    // the sink opens.
    std::ofstream(m_target) << "old";
    fs::permissions(m_target,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string expected;
    CFileSink sink(m_target.string(), SinkMode::kReplace);
    // The extra 17 bytes keep later writes from lining up with the start of the buffer.
    const std::string big(kSinkBufferBytes + 17, 'x');  // larger than the buffer at once
    for (int i = 0; i < 3; ++i) {
        sink.Write(big);
        expected += big;
        for (int k = 0; k < 50000; ++k) {  // many small pieces across buffer boundaries
            sink.WriteGeneral(k * 0.37);
            sink.WriteByte(' ');
            sink.WriteFixed(-k * 0.001, 3, 8);
            sink.WriteInteger(-k);
            sink.Write("\r\n");
            // The expected text comes from the same formatting functions, so this test checks
            // buffering and order; the NumberText tests check the digits.
            expected += GeneralText(k * 0.37) + " " + FixedText(-k * 0.001, 3, 8) +
                        std::to_string(-k) + "\r\n";
        }
    }
    EXPECT_EQ(Content(m_target), "old");  // nothing reaches the target before Commit
    ASSERT_TRUE(sink.Commit()) << sink.Error();
    EXPECT_EQ(sink.Written(), expected.size());
    // A plain truth check keeps a failure from printing megabytes of text.
    EXPECT_TRUE(Content(m_target) == expected);
    EXPECT_EQ(Entries(), std::vector<std::string>{"ring.orv"});
    EXPECT_EQ(fs::status(m_target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(sink.Commit());  // a sink commits once
}

TEST_F(FileSinkTest, ASinkNotCommittedLeavesNoTrace) {
    std::ofstream(m_target) << "old";
    {
        CFileSink sink(m_target.string(), SinkMode::kReplace);
        // Three buffers' worth cannot all wait in memory, so the destructor has data already
        // written out to clean up.
        sink.Write(std::string(3 * kSinkBufferBytes, 'y'));
    }
    EXPECT_EQ(Content(m_target), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"ring.orv"});
    const fs::path snapshot = m_folder / "snap.tmp";
    {
        CFileSink sink(snapshot.string(), SinkMode::kTruncate);
        sink.Write("partial");
    }
    EXPECT_FALSE(fs::exists(snapshot));
    // The discarded attempt must not block a later sink on the same path.
    CFileSink sink(snapshot.string(), SinkMode::kTruncate);
    sink.Write("whole");
    ASSERT_TRUE(sink.Commit());
    EXPECT_EQ(Content(snapshot), "whole");
}

TEST_F(FileSinkTest, RefusalsNameTheirReason) {
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {"", std::strerror(ENOENT)},
        {m_folder.string(), std::strerror(EISDIR)},
        {m_folder.string() + "/", std::strerror(EISDIR)},
        {(m_folder / "missing" / "ring.orv").string(), std::strerror(ENOENT)},
    };
    // The refusal is known right after construction. Later calls must do no harm and must keep the
    // first reason, so the error is compared again after Write and Commit.
    for (const auto& c : cases) {
        CFileSink sink(c.path, SinkMode::kReplace);
        EXPECT_FALSE(sink.Good()) << c.path;
        EXPECT_EQ(sink.Error(), c.reason) << c.path;
        sink.Write("ignored");
        EXPECT_FALSE(sink.Commit());
        EXPECT_EQ(sink.Error(), c.reason) << c.path;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// The child stands for a save killed part-way: its temporary stays until the next save.
TEST_F(FileSinkTest, TheNextSaveRemovesTemporariesOfKilledSavesOnly) {
    std::ofstream(m_target) << "old";
    // This name has the target's prefix and the temporary's ending but a word where the numbers
    // go, so the sweep must match the whole pattern.
    std::ofstream(m_folder / ".ring.orv.notes.saving") << "not ours";
    std::ofstream(m_folder / ".other.orv.12.0.saving") << "another file's";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CFileSink sink(m_target.string(), SinkMode::kReplace);
        sink.Write(std::string(2 * kSinkBufferBytes, 'z'));
        // SIGKILL cannot be caught, so the sink's destructor never runs and its temporary stays
        // behind.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Three numbers in the name instead of two: the sweep must recognise this form as well.
    std::ofstream(m_folder / ".ring.orv.999999999.4.1.saving") << "an older build's";
    // The five are the target, the two foreign files, the killed child's temporary and the older
    // form just made.
    EXPECT_EQ(Entries().size(), 5u);

    // This sink stays open while the next one sweeps, so its temporary must be told apart from the
    // abandoned ones.
    CFileSink alive(m_target.string(), SinkMode::kReplace);  // a save still running
    alive.Write("alive");
    CFileSink next(m_target.string(), SinkMode::kReplace);
    next.Write("new");
    ASSERT_TRUE(next.Commit()) << next.Error();
    EXPECT_EQ(Content(m_target), "new");
    EXPECT_EQ(Entries().size(), 4u);  // the live save's temporary and the two foreign files
    // The live save still has its own temporary, so it can commit, and the last commit decides the
    // content.
    ASSERT_TRUE(alive.Commit()) << alive.Error();
    EXPECT_EQ(Content(m_target), "alive");
    EXPECT_EQ(Entries(), (std::vector<std::string>{".other.orv.12.0.saving",
                                                   ".ring.orv.notes.saving", "ring.orv"}));
}

// A file-size limit makes the write fail part-way as a full disk would.
TEST_F(FileSinkTest, AFailedWriteNamesItsReasonAndLeavesTheOldFile) {
    std::ofstream(m_target) << "old";
    const fs::path snapshot = m_folder / "snap.tmp";
    // The limit and the signal setting apply to a whole process, so they are confined to a child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails
        // with EFBIG instead.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        int failures = 0;
        for (const auto& [path, mode] :
             {std::pair{m_target, SinkMode::kReplace}, std::pair{snapshot, SinkMode::kTruncate}}) {
            CFileSink sink(path.string(), mode);
            sink.Write(std::string(3 * kSinkBufferBytes, 'w'));
            // Commit runs first, and the reason is read only if it failed. A mode counts only when
            // both hold, so the child needs a count of two.
            failures += !sink.Commit() && sink.Error() == std::strerror(EFBIG);
        }
        // Leaving through _exit skips the child's copy of TearDown, which would delete the folder
        // the parent still inspects. The exit code carries the result, since a failed expectation
        // in the child would not reach the parent's report.
        _exit(failures == 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Content(m_target), "old");
    // Neither mode leaves anything: no temporary beside the target and no partial snapshot.
    EXPECT_EQ(Entries(), std::vector<std::string>{"ring.orv"});
}

}  // namespace
}  // namespace orvane
