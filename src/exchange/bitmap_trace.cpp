#include "exchange/bitmap_trace.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "exchange/exchange_report.h"
#include "model/bmp_reader.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Directions of a boundary edge: 0 +x, 1 +y, 2 -x, 3 -y.
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};

class CEdgeField {
public:
    CEdgeField(const Picture& picture) : m_w(picture.width), m_h(picture.height) {
        m_dark.resize(static_cast<size_t>(m_w) * m_h);
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                m_dark[Index(x, y)] = picture.Pixel(x, y)[2] < 128;
        // Outgoing boundary edges per corner (w + 1) x (h + 1), one bit per direction.
        m_edges.assign(static_cast<size_t>(m_w + 1) * (m_h + 1), 0);
        for (int y = 0; y < m_h; ++y) {
            for (int x = 0; x < m_w; ++x) {
                if (!Dark(x, y))
                    continue;
                if (!Dark(x, y - 1))
                    Add(x, y, 0);
                if (!Dark(x + 1, y))
                    Add(x + 1, y, 1);
                if (!Dark(x, y + 1))
                    Add(x + 1, y + 1, 2);
                if (!Dark(x - 1, y))
                    Add(x, y + 1, 3);
            }
        }
    }

    std::vector<std::vector<Vec3f>> Loops() {
        std::vector<std::vector<Vec3f>> loops;
        for (int y = 0; y <= m_h; ++y)
            for (int x = 0; x <= m_w; ++x)
                while (m_edges[Corner(x, y)] != 0)
                    loops.push_back(Follow(x, y));
        return loops;
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_w + x; }
    size_t Corner(int x, int y) const { return static_cast<size_t>(y) * (m_w + 1) + x; }
    bool Dark(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_w && y < m_h && m_dark[Index(x, y)];
    }
    void Add(int x, int y, int dir) { m_edges[Corner(x, y)] |= static_cast<uint8_t>(1u << dir); }

    // One loop from corner (x, y); where two edges leave a corner (pixels touching at a
    // corner only) it turns left, staying with the pixel it ran along, so diagonal neighbours
    // get outlines of their own.
    std::vector<Vec3f> Follow(int x, int y) {
        std::vector<Vec3f> loop;
        int dir = 0;
        while ((m_edges[Corner(x, y)] & (1u << dir)) == 0)
            ++dir;
        const int startX = x, startY = y;
        int previous = -1;
        for (;;) {
            m_edges[Corner(x, y)] &= static_cast<uint8_t>(~(1u << dir));
            if (dir != previous)
                loop.push_back({static_cast<float>(x), static_cast<float>(y), 0.0f});
            previous = dir;
            x += kDx[dir];
            y += kDy[dir];
            if (x == startX && y == startY)
                break;
            const uint8_t out = m_edges[Corner(x, y)];
            const int tries[3] = {(dir + 1) % 4, dir, (dir + 3) % 4};
            int next = -1;
            for (int t : tries) {
                if (out & (1u << t)) {
                    next = t;
                    break;
                }
            }
            if (next < 0)
                break;  // cannot happen: every corner has as many edges in as out
            dir = next;
        }
        // The start corner is in the middle of a straight run when the loop ends going the
        // way it began.
        if (loop.size() > 2 && previous == StartDirection(loop))
            loop.erase(loop.begin());
        return loop;
    }

    static int StartDirection(const std::vector<Vec3f>& loop) {
        const Vec3f d = loop[1] - loop[0];
        return d.x > 0 ? 0 : d.y > 0 ? 1 : d.x < 0 ? 2 : 3;
    }

    int m_w;
    int m_h;
    std::vector<bool> m_dark;
    std::vector<uint8_t> m_edges;
};

}  // namespace

std::vector<std::vector<Vec3f>> TraceDarkOutlines(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    return CEdgeField(picture).Loops();
}

std::string BitmapFaultMessage(const BitmapFault& fault, const std::string& path,
                               const std::string& reason) {
    std::vector<char> text(path.size() + 256);
    const auto format = [&](int id, long first = 0, long second = 0) {
        std::snprintf(text.data(), text.size(), LoadResourceString(id), static_cast<int>(first),
                      static_cast<int>(second));
        return std::string(text.data());
    };
    switch (fault.kind) {
        case BitmapFault::None:
            return {};
        case BitmapFault::CannotOpen:
            return CannotReadText(path, reason);
        case BitmapFault::NotBitmap:
            return format(kStrBitmapNotBitmap);
        case BitmapFault::Unsupported:
            return format(kStrBitmapUnsupported, fault.first, fault.second);
        case BitmapFault::PixelsInHeader:
            return format(kStrBitmapPixelsInHeader);
        case BitmapFault::BadPlanes:
            return format(kStrBitmapBadPlanes, fault.first);
        case BitmapFault::PaletteOverlaps:
            return format(kStrBitmapPaletteOverlaps);
        case BitmapFault::TooLarge:
            return format(kStrBitmapTooLarge, fault.first, fault.second);
        case BitmapFault::CutShort:
            return format(kStrBitmapCutShort);
        case BitmapFault::BadRunLength:
            return format(kStrBitmapBadRunLength);
        case BitmapFault::BadSize:
            return format(kStrBitmapBadSize, fault.first, fault.second);
    }
    return {};
}

ImportResult ImportBitmap(const std::string& path, CObjectList& list, PicturePlane plane) {
    ImportResult result;
    BitmapFault fault;
    std::string reason;
    const std::optional<Picture> picture = ReadBitmapFile(path, &fault, &reason);
    if (!picture || picture->height <= 0) {
        result.error = BitmapFaultMessage(fault, path, reason);
        return result;
    }
    const float w = static_cast<float>(picture->width);
    const float h = static_cast<float>(picture->height);
    const int across = plane == PicturePlane::YZ ? 1 : 0;
    const int up = plane == PicturePlane::XY ? 1 : 2;
    for (const std::vector<Vec3f>& outline : TraceDarkOutlines(*picture)) {
        if (outline.empty())
            continue;
        std::vector<Vec3f> points;
        for (const Vec3f& p : outline) {
            Vec3f q{0.0f, 0.0f, 0.0f};
            q[across] = (p.x - w / 2) / h * 50.0f;
            q[up] = (p.y - h / 2) / h * 50.0f;
            points.push_back(q);
        }
        auto curve = std::make_unique<CCurve>();
        curve->SetPoints(std::move(points));
        curve->m_closed = 1;
        curve->m_steps = 0;
        curve->m_cvsHidden = 1;
        list.AppendObject(std::move(curve));
        ++result.appended;
    }
    return result;
}

}  // namespace orvane
