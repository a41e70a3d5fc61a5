// orvane-cli place-stones on a band of revolution written for the test: a seated solitaire
// with prongs, a pavé row of 15 along the band's top that reads back byte for byte, and the
// options and values it refuses without writing anything.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "interaction/temp_folder.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/jewel.h"
#include "model/object_list.h"
#include "solids/scan_fixtures.h"
#include "support/round_solids.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::RunCliWith;

class CliPlaceStones : public ::testing::Test {
protected:
    testing::CTempFolder m_folder;

    // A band (a torus of major radius 9 and tube 1.5) and, second, the circle along its top.
    std::string WriteBand() {
        testing::CLinkedObjects chain;
        chain.Add(testing::Torus(9.0, 1.5));
        chain.Add(testing::CircleCurve(9.0, 1.5f));
        const std::string path = m_folder.Path() + "band.orv";
        EXPECT_TRUE(WriteDesignFile(path, chain.First()).written);
        return path;
    }

    // The design at path, read into m_read; its objects in file order.
    std::vector<const CModelObject*> Read(const std::string& path) {
        CObjectChain chain;
        EXPECT_GT(ReadDesignFile(path, chain).count, 0);
        m_read.AppendChain(chain.ReleaseChain());
        std::vector<const CModelObject*> objects;
        for (const CModelObject* o = m_read.First(); o; o = o->m_next)
            objects.push_back(o);
        return objects;
    }
    CObjectList m_read;
};

TEST_F(CliPlaceStones, SolitaireWithFourProngsSitsOnTheBandTop) {
    const std::string band = WriteBand(), out = m_folder.Path() + "solitaire.orv";
    const CliRun run =
        RunCliWith({"place-stones", band, out, "--at", "9,0,5", "--size", "6.5", "--depth", "0.5",
                    "--seat", "--prongs", "4", "--prong-diameter", "0.7"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    EXPECT_EQ(run.out, "Stone of 6.5 mm placed.\n");
    const auto objects = Read(out);
    ASSERT_EQ(objects.size(), 3u);  // the circle, the stone, the band with seat and prongs
    const auto& jewel = dynamic_cast<const CJewel&>(*objects[1]);
    const Vec3f girdle = TransformPoint(jewel.m_placement.current, {0, 0, 0});
    EXPECT_NEAR(girdle.x, 9.0f, 1e-3f);
    EXPECT_NEAR(girdle.z, 1.0f, 1e-3f);  // the top of the tube, 0.5 down
    const auto& body = dynamic_cast<const CBoolean&>(*objects[2]);
    EXPECT_EQ(body.m_operation, kUnion);
    EXPECT_EQ(body.m_operands.size(), 5u);
}

TEST_F(CliPlaceStones, PaveRowAlongTheTopReadsBackByteForByte) {
    const std::string band = WriteBand(), out = m_folder.Path() + "pave.orv";
    const CliRun run = RunCliWith({"place-stones", band, out, "--along", "2", "--count", "15",
                                   "--sizes", "1.5,1.5", "--seat", "--facing", "0,0,1"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    EXPECT_EQ(run.out, "15 stones of 1.5 mm placed.\n");
    const auto objects = Read(out);
    int jewels = 0;
    for (const auto& object : objects)
        jewels += object->TypeTag() == kTypeJewel;
    EXPECT_EQ(jewels, 15);
    // Saved again after reading, the file is the same bytes.
    const std::string again = m_folder.Path() + "again.orv";
    ASSERT_TRUE(WriteDesignFile(again, m_read.First()).written);
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(out));
}

TEST_F(CliPlaceStones, RefusalsWriteNothing) {
    const std::string band = WriteBand(), out = m_folder.Path() + "never.orv";
    const std::vector<std::vector<std::string>> kRefused = {
        {"--at", "9,0,5", "--size", "0"},       {"--at", "9,0,5", "--size", "-3"},
        {"--at", "9,0,5", "--size", "1e9"},     {"--at", "9,0,5", "--prongs", "5"},
        {"--along", "2", "--count", "1000000"}, {"--along", "1"},  // the band is no curve
        {"--along", "2", "--sizes", "2,1"},     {"--at", "9,0"},
        {"--at", "9,0,5", "--along", "2"},      {"--cut", "cushion", "--at", "9,0,5"},
    };
    for (const auto& options : kRefused) {
        std::vector<std::string> arguments = {"place-stones", band, out};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliRun run = RunCliWith(arguments);
        EXPECT_EQ(run.status, cli::kExitUsage) << options[0] << " " << options[1];
        EXPECT_FALSE(run.err.empty());
        EXPECT_FALSE(ReadWholeFile(out).has_value());
    }
}

}  // namespace
}  // namespace orvane
