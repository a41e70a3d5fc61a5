// DXF import of lines, circles, arcs and polylines, and damaged or hostile input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exchange/dxf_reader.h"
#include "model/curve.h"
#include "model/object_list.h"

namespace orvane {
namespace {

std::vector<const CCurve*> Curves(const CObjectList& list) {
    std::vector<const CCurve*> curves;
    for (const CModelObject* o = list.First(); o != nullptr; o = o->m_next) {
        EXPECT_EQ(o->TypeTag(), kTypeCurve);
        curves.push_back(static_cast<const CCurve*>(o));
    }
    return curves;
}

float Distance(Vec3f a, Vec3f b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

TEST(DxfReader, HandMadeFileWithEveryEntity) {
    // CR LF ends, a header section, a trailing space after a code, an unknown entity.
    const std::string text =
        "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1009\r\n0\r\nENDSEC\r\n"
        "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
        "0\r\nLINE\r\n8\r\n0\r\n10\r\n1\r\n20\r\n2\r\n30\r\n3\r\n11\r\n4\r\n21 \r\n5\r\n"
        "0\r\nCIRCLE\r\n10\r\n1\r\n20\r\n1\r\n30\r\n2\r\n40\r\n2.707107\r\n"
        "0\r\nTEXT\r\n1\r\nhello\r\n"
        "0\r\nARC\r\n10\r\n0\r\n20\r\n0\r\n40\r\n1\r\n50\r\n0\r\n51\r\n90\r\n"
        "0\r\nARC\r\n40\r\n1\r\n50\r\n350\r\n51\r\n10\r\n"
        "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    CObjectList list;
    EXPECT_EQ(ImportDxfText(text, list), 4);
    const std::vector<const CCurve*> c = Curves(list);
    ASSERT_EQ(c.size(), 4u);

    ASSERT_EQ(c[0]->m_points.size(), 2u);
    EXPECT_EQ(c[0]->m_points[0], (Vec3f{1, 2, 3}));
    EXPECT_EQ(c[0]->m_points[1], (Vec3f{4, 5, 0}));  // a missing 31 is 0
    EXPECT_EQ(c[0]->m_cvsHidden, 1);
    EXPECT_EQ(c[0]->m_closed, 0);

    ASSERT_EQ(c[1]->m_points.size(), 8u);
    EXPECT_EQ(c[1]->m_closed, 1);
    for (const Vec3f p : c[1]->m_points) {
        EXPECT_NEAR(Distance(p, {1, 1, 2}), 3.0f, 1e-4f);
        EXPECT_EQ(p.z, 2.0f);
    }

    ASSERT_EQ(c[2]->m_points.size(), 19u);  // 18 spans of 5 degrees
    EXPECT_EQ(c[2]->m_steps, 0);
    EXPECT_NEAR(c[2]->m_points.back().x, 0.0f, 1e-6f);
    EXPECT_NEAR(c[2]->m_points.back().y, 1.0f, 1e-6f);

    // 350 to 10 degrees crosses 0: a 20 degree arc of 4 spans.
    ASSERT_EQ(c[3]->m_points.size(), 5u);
    EXPECT_NEAR(c[3]->m_points[2].x, 1.0f, 1e-6f);
    EXPECT_NEAR(c[3]->m_points[2].y, 0.0f, 1e-6f);
}

TEST(DxfReader, PolylinesCloseOnARepeatedFirstPointAndKeepMissingCoordinates) {
    const std::string text =
        "0\nPOLYLINE\n66\n1\n"
        "0\nVERTEX\n10\n0\n20\n0\n30\n1\n"
        "0\nVERTEX\n10\n2\n"                // y and z stay 0 and 1
        "0\nVERTEX\n10\n2\n20\n0\n30\n1\n"  // the same point again is left out
        "0\nVERTEX\n20\n2\n"
        "0\nVERTEX\n10\n0\n20\n0\n"
        "0\nSEQEND\n"
        "0\nPOLYLINE\n0\nVERTEX\n10\n1\n0\nVERTEX\n10\n3\n0\nVERTEX\n10\n1\n"
        "0\nLINE\n11\n1\n"  // ends the second polyline without SEQEND
        "0\nPOLYLINE\n0\nVERTEX\n10\n1\n0\nVERTEX\n10\n1\n"  // two equal ends: one point
        "0\nEOF\n";
    CObjectList list;
    EXPECT_EQ(ImportDxfText(text, list), 4);
    const std::vector<const CCurve*> c = Curves(list);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0]->m_points, (std::vector<Vec3f>{{0, 0, 1}, {2, 0, 1}, {2, 2, 1}}));
    EXPECT_EQ(c[0]->m_closed, 1);
    EXPECT_EQ(c[0]->m_steps, 0);
    EXPECT_EQ(c[1]->m_points.size(), 2u);  // {1}, {3}; the last equals the first
    EXPECT_EQ(c[1]->m_closed, 1);
    EXPECT_EQ(c[2]->m_points.size(), 2u);  // the LINE
    EXPECT_EQ(c[3]->m_points.size(), 1u);
    EXPECT_EQ(c[3]->m_closed, 0);
}

TEST(DxfReader, DamagedAndHostileInputImportsWhatItCanAndNeverHangs) {
    const struct {
        const char* name;
        std::string text;
        int curves;
    } cases[] = {
        {"empty", "", 0},
        {"truncated inside a line", "0\nLINE\n10\n1", 1},
        {"code not a number", "0\nLINE\nabc\n1\n0\nLINE\n", 1},
        {"huge code", "99999999999999999999\nLINE\n", 0},
        {"absurd arc angles", "0\nARC\n40\n1\n50\n-1e300\n51\n1e300\n0\nEOF\n", 1},
        {"equal arc angles", "0\nARC\n40\n1\n50\n30\n51\n30\n0\nEOF\n", 1},
        {"nan and inf", "0\nCIRCLE\n10\nnan\n40\ninf\n0\nEOF\n", 1},
        {"beyond float range", "0\nLINE\n10\n1e300\n0\nEOF\n", 0},
        {"binary bytes", std::string("\0\xff\x80\n\n\x01", 6), 0},
        {"vertex without polyline", "0\nVERTEX\n10\n1\n0\nEOF\n", 0},
    };
    for (const auto& c : cases) {
        CObjectList list;
        EXPECT_EQ(ImportDxfText(c.text, list), c.curves) << c.name;
        for (const CCurve* curve : Curves(list)) {
            EXPECT_LE(curve->m_points.size(), 73u) << c.name;
            for (const Vec3f p : curve->m_points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
                    << c.name;
        }
    }
}

TEST(DxfReader, MissingFileImportsNothing) {
    CObjectList list;
    EXPECT_EQ(ImportDxf("no/such/drawing.dxf", list), 0);
    EXPECT_EQ(list.First(), nullptr);
}

}  // namespace
}  // namespace orvane
