// Text as curves on hand-made glyph outlines: corners of straight glyphs, the pen across a
// space, quadratic splines through their ends, and character codes of UTF-8 text.
#include "modelling/text_curves.h"

#include <gtest/gtest.h>

#include "support/fake_toolkit.h"

namespace orvane {
namespace {

constexpr std::int32_t kOne = 65536;  // 1.0 in 16.16

GlyphPoint P(double x, double y) {
    return {static_cast<std::int32_t>(x * kOne), static_cast<std::int32_t>(y * kOne)};
}

GlyphContour LineContour(std::vector<GlyphPoint> points) {
    GlyphContour contour{points.front(), {}};
    points.erase(points.begin());
    contour.records.push_back({GlyphRecordKind::Line, std::move(points)});
    return contour;
}

// A 10 x 20 box with a doubled corner and the closing point, as fonts often store them.
GlyphContour Box(double left) {
    return LineContour(
        {P(left, 0), P(left + 10, 0), P(left + 10, 0), P(left + 10, 20), P(left, 20), P(left, 0)});
}

void ExpectNear(const Vec3f& got, const Vec3f& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(TextCurves, StraightGlyphGivesItsCornersReversedWithoutDuplicatesOrClosingPoint) {
    const TextAxes front{0, 2, 1};
    const std::vector<Vec3f> points = ContourPoints(Box(0), 4.0, front);
    const std::vector<Vec3f> want = {{0.2f, 0, 1.0f}, {0.7f, 0, 1.0f}, {0.7f, 0, 0}, {0.2f, 0, 0}};
    ASSERT_EQ(points.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        ExpectNear(points[i], want[i]);
}

TEST(TextCurves, FractionsOfFixedPointAndTheTopViewsAxes) {
    const GlyphContour contour =
        LineContour({{kOne / 2, 0}, {3 * kOne, kOne / 4}, {kOne / 2, kOne}});
    const std::vector<Vec3f> points = ContourPoints(contour, 0.0, TextAxes{0, 1, 2});
    ASSERT_EQ(points.size(), 3u);
    ExpectNear(points[1], {0.15f, 0.0125f, 0});
    ExpectNear(points[2], {0.025f, 0, 0});
}

TEST(TextCurves, QuadraticSplinePassesThroughItsEndsAtFourStepsPerSpan) {
    GlyphContour contour{P(0, 0), {}};
    contour.records.push_back({GlyphRecordKind::QuadraticSpline, {P(10, 10), P(20, 0)}});
    contour.records.push_back({GlyphRecordKind::Line, {P(0, 0)}});
    std::vector<Vec3f> points = ContourPoints(contour, 0.0, TextAxes{0, 1, 2});
    // S, Q1, Q2 pinned at both ends: two spans of four steps; the line back to S closes.
    ASSERT_EQ(points.size(), 9u);
    std::reverse(points.begin(), points.end());
    ExpectNear(points[0], {0, 0, 0});
    // The knot between the spans: (S + 4 Q1 + Q2) / 6.
    ExpectNear(points[4], {0.05f * 10.0f, 0.05f * 40.0f / 6.0f, 0});
    ExpectNear(points[8], {1.0f, 0, 0});
}

TEST(TextCurves, TwoLettersAroundASpaceGiveOneClosedCurvePerContour) {
    testing::CFakeToolkit toolkit;
    GlyphOutline a{{Box(0), Box(2)}, 12};
    GlyphOutline b{{Box(1)}, 11};
    toolkit.glyphs['A'] = a;
    toolkit.glyphs['B'] = b;
    toolkit.blankAdvance = 5;
    const auto curves = MakeTextCurves("A B", "Serif,20", TextAxes{0, 2, 1});
    ASSERT_EQ(curves.size(), 3u);
    for (const auto& curve : curves) {
        EXPECT_EQ(curve->m_closed, 1);
        EXPECT_EQ(curve->m_steps, 0);
        EXPECT_EQ(curve->PointCount(), 4);
    }
    // B's box starts at 1 + 12 + 5 glyph units; its last point (first corner reversed).
    EXPECT_FLOAT_EQ(curves[2]->m_points.back().x, 18 * 0.05f);
    EXPECT_FLOAT_EQ(curves[1]->m_points.back().x, 2 * 0.05f);
    ASSERT_EQ(toolkit.glyphRequests.size(), 3u);
    EXPECT_EQ(toolkit.glyphRequests[1], std::make_pair(std::string("Serif,20"), 32u));
}

TEST(TextCurves, ContoursOfOnePointAndUnknownFontsGiveNoCurves) {
    testing::CFakeToolkit toolkit;
    toolkit.glyphs['.'] = GlyphOutline{{LineContour({P(1, 1), P(1, 1), P(1.000001, 1)})}, 4};
    EXPECT_TRUE(MakeTextCurves(".", "Serif,20", TextAxes{}).empty());

    class CNoFont : public testing::CFakeToolkit {
        std::optional<GlyphOutline> GlyphOutlineOf(const std::string&, std::uint32_t) override {
            return std::nullopt;
        }
    } noFont;
    EXPECT_TRUE(MakeTextCurves("AB", "Missing", TextAxes{}).empty());
}

TEST(TextCurves, CodesOfUtf8Text) {
    struct Case {
        std::string text;
        std::vector<std::uint32_t> codes;
    };
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xE4\xB8\xAD", {0x4E2D}},       // one CJK character, one glyph
        {"a\xC3\xA9", {'a', 0xE9}},       // two bytes
        {"\xF0\x9F\x98\x80", {0x1F600}},  // four bytes
        {"a\xFF"
         "b",
         {'a', 0xFF, 'b'}},                    // a stray byte stands for itself
        {"\xE4\xB8", {0xE4, 0xB8}},            // cut short at the end
        {"\xC0\x80", {0xC0, 0x80}},            // an overlong form is no character
        {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},  // nor is a surrogate
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextCodes(c.text), c.codes) << c.text;
}

}  // namespace
}  // namespace orvane
