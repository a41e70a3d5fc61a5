// Resource string ids of the DXF and bitmap imports (English and Traditional Chinese tables).
#pragma once

namespace orvane {

inline constexpr int kDxfEntitiesNotImported = 61470;           // %d entities, %d kinds, names
inline constexpr int kDxfEntitiesOfOneKindNotImported = 61471;  // %d entities, the name
inline constexpr int kDxfOneEntityNotImported = 61472;          // the name
inline constexpr int kDxfDamagedKind = 61473;                   // the entity type
inline constexpr int kDxfBadFacesLeftOut = 61474;               // %d faces
inline constexpr int kImportCannotRead = 61475;                 // the path
inline constexpr int kDxfBinary = 61476;
inline constexpr int kDxfLineTooLong = 61477;   // line number, limit
inline constexpr int kDxfBadGroupCode = 61478;  // line number
inline constexpr int kBitmapNotBitmap = 61479;
inline constexpr int kBitmapUnsupported = 61480;  // bits, compression
inline constexpr int kBitmapPixelsInHeader = 61481;
inline constexpr int kBitmapBadPlanes = 61482;  // planes
inline constexpr int kBitmapPaletteOverlaps = 61483;
inline constexpr int kBitmapTooLarge = 61484;  // width, height
inline constexpr int kBitmapCutShort = 61485;
inline constexpr int kBitmapBadRunLength = 61486;
inline constexpr int kBitmapBadSize = 61487;  // width, height

}  // namespace orvane
