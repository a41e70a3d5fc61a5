// The export and import types the File menu's Export and Import remember for the run.
#pragma once

#include "exchange/exchange_formats.h"

namespace orvane {

struct CExchangeTypes {
    // The filter entries the dialogs open on: the last ones chosen, at first the first ones.
    ExportType m_exportType = ExportType::DxfFaces;
    ImportType m_importType = ImportType::Dxf;
};

}  // namespace orvane
