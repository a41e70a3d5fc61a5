// The export and import types the File menu's Export and Import remember for the run.
#pragma once

#include <string>

namespace orvane {

struct CExchangeTypes {
    int m_exportType = 1;  // 1-3 DXF kinds, 4 IGES, 5 RIB, 6 STL
    int m_importType = 1;  // 1 DXF, 2 bitmap
};

inline constexpr int kExportIges = 4;
inline constexpr int kExportRib = 5;
inline constexpr int kExportStl = 6;
inline constexpr int kImportBitmap = 2;

// The export type the chosen file's suffix names; a .dxf keeps the remembered DXF kind.
int ExportTypeOfPath(const std::string& path, int remembered);
// The import type the chosen file's suffix names.
int ImportTypeOfPath(const std::string& path, int remembered);

}  // namespace orvane
