// Building a scene from the object chain and scanning its lines.
#include "solids/scan_scene.h"

#include <algorithm>

#include "model/model_object.h"
#include "solids/object_node.h"
#include "solids/pixel_batch.h"
#include "solids/pixel_shading.h"
#include "solids/shared_meshes.h"

namespace orvane {

// Builds one union node over the shown and picked objects of a chain and drives it through the
// picture line by line. BeginLine brings the tree to a line and must come before the column range
// and IntervalsAt are read; ShadeLine calls it itself, then turns the columns' interval lists into
// colours and depths. Lines have to rise from call to call, because passed nodes are released and
// cannot be scanned again. The nodes refer to the view, build state and materials held here, so
// the tree is destroyed first.
CScanScene::CScanScene(const ScanContext& context)
    : m_materials(context.materialFolder),
      m_view(context.view),
      m_lights(context.lights),
      m_background(context.background, context.rect, context.rowsUp,
                   CBackgroundSampler::Sampling::Bilinear, kShadeBackground) {
    m_build.pass = context.pass;
    m_build.projection = context.projection;
    m_build.inverseView = Inverse(context.view, 4);
    m_build.rect = context.rect;
    m_build.rowsUp = context.rowsUp;
    m_build.materials = context.materials ? context.materials : &m_materials;
    m_build.gems = context.gems;
    m_build.buildPool = context.sharedMeshes ? context.pool : nullptr;
    m_batchLighting = BatchShadingAvailable();
    std::vector<std::unique_ptr<CScanNode>> nodes;
    CSharedMeshes* shared = context.sharedMeshes;
    std::size_t index = 0;
    // The index also counts objects that are skipped, so it stays the object's place in the chain:
    // shown, hidden, shown asks for slots 0 and 2.
    for (const CModelObject* object = context.objects; object != nullptr;
         object = object->m_next, ++index) {
        if (object->m_state != kStateShown && object->m_state != kStatePicked)
            continue;
        CObjectMeshes* meshes = shared ? shared->Object(index) : nullptr;
        if (auto node = CObjectNode::Make(*object, m_view, m_build, shared, meshes))
            nodes.push_back(std::move(node));
    }
    if (!nodes.empty())
        m_root = std::make_unique<CBooleanScanNode>(kUnion, std::move(nodes));
}

CScanScene::~CScanScene() {
    m_root.reset();  // the nodes refer to the materials (a shared store is its owner's)
    m_materials.ReleaseRenderMaterials();
}

bool CScanScene::BeginLine(int y) {
    if (m_root && y > m_root->LastLine() && !m_passed) {
        m_root->Release();  // past every object: what was built goes now
        m_passed = true;
    }
    m_onLine = m_root && y >= m_root->FirstLine() && y <= m_root->LastLine();
    if (!m_onLine)
        return false;
    m_root->AdvanceToLine(y);
    return m_root->FirstColumn() <= m_root->LastColumn();
}

int CScanScene::FirstColumn() const {
    return m_onLine ? std::max(m_root->FirstColumn(), m_build.rect.x0) : kNoColumn;
}

int CScanScene::LastColumn() const {
    return m_onLine ? std::min(m_root->LastColumn(), m_build.rect.x1) : -kNoColumn;
}

std::span<const ScanInterval> CScanScene::IntervalsAt(int x) {
    if (!m_onLine || !m_root->Covers(x))
        return {};
    return m_root->CrossingsAt(x);
}

void CScanScene::ShadeLine(int y, std::span<Rgb> pixels, std::span<float> depths) {
    const int x0 = m_build.rect.x0;
    // The background goes in first: a column with nothing visible keeps it, and the lighting of
    // Rendering reads it back from pixels as what lies behind the objects.
    m_background.BackgroundLine(x0, y, pixels);
    std::fill(depths.begin(), depths.end(), -1.0f);
    if (!BeginLine(y))
        return;
    const int last = std::min(LastColumn(), x0 + static_cast<int>(pixels.size()) - 1);
    const bool rendering = m_build.pass == PassKind::Rendering;
    // Plain pixels of Rendering wait here to be lit eight at a time.
    BatchPixel batch[kBatchPixels];
    int batched = 0;
    const auto flush = [&] {
        Rgb lit[kBatchPixels];
        ShadeBatch(batch, batched, y, m_lights, lit);
        for (int k = 0; k < batched; ++k)
            pixels[static_cast<std::size_t>(batch[k].x - x0)] = lit[k];
        batched = 0;
    };
    for (int x = FirstColumn(); x <= last; ++x) {
        const std::span<const ScanInterval> list = m_root->CrossingsAt(x);
        if (list.empty())
            continue;
        const std::size_t visible = FirstVisibleCrossing(list);
        // Crossings count two per interval, entries even and exits odd, so a list of 3 intervals
        // has indices 0 to 5, and 6 or more means that nothing is visible.
        if (visible >= list.size() * 2)
            continue;
        const std::size_t at = static_cast<std::size_t>(x - x0);
        const ScanHit& hit = CrossingOf(list, visible);
        // In Shading a visible exit still records its depth, though its pixel keeps the
        // background.
        if (at < depths.size())
            depths[at] = hit.depth;
        // PlainLayers is given the next free slot, which is counted only on success; a refused
        // pixel leaves the slot to the next one and goes to ShadePixel.
        if (rendering && m_batchLighting && PlainLayers(list, batch[batched])) {
            batch[batched].x = x;
            batch[batched].background = pixels[at];
            // Emptied as soon as it is full, so batch[batched] lies within the array at the next
            // column.
            if (++batched == kBatchPixels)
                flush();
        } else if (rendering) {
            pixels[at] = ShadePixel(list, x, y, pixels[at], m_lights);
        } else if (m_build.pass == PassKind::Shading) {
            // Shading colours only an entry: a pair's opening crossing.
            if (visible % 2 == 0)
                pixels[at] = ShadingColour(hit, static_cast<float>(x), static_cast<float>(y));
        }
    }
    if (batched > 0)
        flush();
}

}  // namespace orvane
