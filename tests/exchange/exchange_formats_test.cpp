// The table of exchange formats: rows in the order of the filter entries with the remembered
// values kept, lookups that refuse entries outside the table, and the suffix rule.
#include <gtest/gtest.h>

#include <string>

#include "exchange/exchange_formats.h"

namespace orvane {
namespace {

TEST(ExchangeFormats, RowsFollowTheFilterEntriesAndKeepTheRememberedValues) {
    EXPECT_EQ(ExportFilter(),
              "DXF (*.dxf) 3DFace|*.dxf|DXF (*.dxf) PolyLine|*.dxf|DXF (*.dxf) Curves|*.dxf|"
              "IGES (*.igs)|*.igs|RIB (*.rib)|*.rib|STL (*.stl)|*.stl|STL solid (*.stl)|*.stl|"
              "STL solid, binary (*.stl)|*.stl|3MF (*.3mf)|*.3mf|OBJ (*.obj)|*.obj|");
    EXPECT_EQ(ImportFilter(), "DXF (*.dxf)|*.dxf|Windows BMP (*.bmp)|*.bmp|");
    EXPECT_EQ(static_cast<int>(ExportType::DxfFaces), 1);
    EXPECT_EQ(static_cast<int>(ExportType::Stl), 6);
    EXPECT_EQ(static_cast<int>(ImportType::Bitmap), 2);
    EXPECT_EQ(static_cast<int>(ExportType::Obj), 10);
    for (int entry = 1; entry <= 10; ++entry) {
        EXPECT_EQ(static_cast<int>(ExportFormatAtEntry(entry)->type), entry);
        // Only the print-ready solids ask for their options.
        EXPECT_EQ(ExportFormatAtEntry(entry)->printOptions, entry > 6) << entry;
    }
    for (const int outside : {0, -1, 11})
        EXPECT_EQ(ExportFormatAtEntry(outside), nullptr) << outside;
    EXPECT_EQ(ImportFormatAtEntry(3), nullptr);
    // A damaged remembered value falls back to the first entry.
    EXPECT_EQ(ExportFormatOf(static_cast<ExportType>(42)).type, ExportType::DxfFaces);
    EXPECT_EQ(ImportFormatOf(static_cast<ImportType>(0)).type, ImportType::Dxf);
}

TEST(ExchangeFormats, TheSuffixOnlyFillsInANameThatHasNone) {
    const struct {
        const char* path;
        const char* named;
    } cases[] = {
        {"ring", "ring.stl"},   {"ring.", "ring.stl"},        {"ring.dxf", "ring.dxf"},
        {"ring.v2", "ring.v2"}, {"a.b/ring", "a.b/ring.stl"}, {"a/.hidden", "a/.hidden.stl"},
        {"folder/", "folder/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultSuffix(c.path, "stl"), c.named) << c.path;
}

}  // namespace
}  // namespace orvane
