// RunLinePass: Shading or Rendering of a rectangle, line by line into an image sink, on one
// thread or split into bands of lines over several. Every thread scans a scene of its own (the
// threads share each source's finished mesh, built once by the first that needs it), so the
// pixels are the same, byte for byte, whatever the thread count and band size.
#pragma once

#include "solids/scan_context.h"

namespace orvane {

class CImageSink;
class CProgress;

// Scans context's rectangle in its pass (Shading or Rendering) and hands each finished line
// to sink in increasing order, on the calling thread. The threads are PassThreadCount of
// context.threads; with more than one, bands of bandLines lines (0: a few lines) are taken in
// turn by the threads. Before each line the
// calling thread asks progress.Cancelled(); workers only read progress.CancelledFlag(). A
// stopped pass keeps the lines handed over, frees what it built and returns false; true when
// every line was handed over. An exception a worker meets is thrown here once all have stopped.
bool RunLinePass(const ScanContext& context, CImageSink& sink, CProgress& progress,
                 int bandLines = 0);

}  // namespace orvane
