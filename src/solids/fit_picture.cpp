// The five fit modes of a background picture, in 64-bit integers so large pictures cannot
// overflow the products.
#include "solids/fit_picture.h"

#include <algorithm>
#include <cstdint>

namespace orvane {
namespace {

// Pairs a centred part of the picture with a centred part of the viewport. Each scaling mode
// except the plain stretch uses Ratio to find how much of the picture has the viewport's
// proportions, then cuts the surplus or, in the width and height fits, leaves a border. FitPicture
// rejects sides below 1 first, so Ratio never divides by 0.
int Ratio(std::int64_t a, std::int64_t b, std::int64_t c) {
    return static_cast<int>(a * b / c);  // a x b / c, truncated
}

}  // namespace

PicturePlacement FitPicture(int w, int h, const PixelRect& viewport, FitMode mode) {
    const int W = viewport.width;
    const int H = viewport.height;
    if (w < 1 || h < 1 || W < 1 || H < 1)
        return {};
    const PixelRect whole{0, 0, w, h};
    switch (mode) {
        case FitMode::ActualSize: {
            const int sw = std::min(w, W);
            const int sh = std::min(h, H);
            return {{(w - sw) / 2, (h - sh) / 2, sw, sh},
                    {viewport.x + (W - sw) / 2, viewport.y + (H - sh) / 2, sw, sh}};
        }
        case FitMode::FitWidth: {
            // n is the source rows that fill the viewport at this scale: 400 x 300 in 200 x 100
            // gives 200, cut from row 50 on.
            const int n = Ratio(w, H, W);
            if (h < n) {
                // Too few rows: 400 x 100 in 200 x 100 is drawn 50 high, 25 down.
                const int drawn = Ratio(W, h, w);
                return {whole, {viewport.x, viewport.y + (H - drawn) / 2, W, drawn}};
            }
            return {{0, (h - n) / 2, w, n}, viewport};
        }
        case FitMode::FitHeight: {
            const int n = Ratio(h, W, H);
            if (w < n) {
                const int drawn = Ratio(H, w, h);
                return {whole, {viewport.x + (W - drawn) / 2, viewport.y, drawn, H}};
            }
            return {{(w - n) / 2, 0, n, h}, viewport};
        }
        case FitMode::FitWidthHeight:
            return {whole, viewport};
        case FitMode::AutoFit:
            // Where FitWidth would leave a border, columns are cut instead: 400 x 100 in 200 x 100
            // takes 200 columns from column 100.
            if (h < Ratio(w, H, W)) {
                const int columns = Ratio(W, h, H);
                return {{(w - columns) / 2, 0, columns, h}, viewport};
            } else {
                const int rows = Ratio(w, H, W);
                return {{0, (h - rows) / 2, w, rows}, viewport};
            }
    }
    return {};
}

}  // namespace orvane
