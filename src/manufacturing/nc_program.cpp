// The NC program text.
#include "manufacturing/nc_program.h"

#include <cmath>

#include "shell/file_sink.h"

namespace orvane {

namespace {

// Writes the tool's moves over the height map as NC statements. WriteNcProgram runs NcPass for
// each roughing layer and then for the fine cut; NcPass finds the cells below 0 in a row, and
// WriteRun follows them until the path rises to 0. All moves go through one CNcWriter, whose last
// written position both drops unchanged axes and marks the start of the straight stretch WriteRun
// is extending.
constexpr double kAxisChange = 1e-6;
constexpr double kBendTolerance = 0.001;

// The latest point of a run, held back until a bend or the run's end shows that it must be
// written.
struct RunState {
    double px = 0;
    double pz = 0;
};

// Walks the run that starts at column i of row j; returns the column that ended it.
int WriteRun(const HeightMap& map, const NcGrid& grid, const NcSettings& settings, int i, int j,
             double y, double raise, CNcWriter& writer) {
    const double g = settings.rounding;
    const double z = map.At(i, j) + raise;
    RunState run{RoundToStep(i * static_cast<double>(settings.fineX) + grid.x0, g),
                 RoundToStep(z, g)};
    writer.Line("G00");
    writer.NcMove(run.px, y, kNcSafeHeight);
    writer.Line("G01");
    writer.NcMove(run.px, y, run.pz);
    for (++i; i < map.nx; ++i) {
        const double next = map.At(i, j) + raise;
        if (next >= 0.0)
            break;
        // Cross product of the stretch from the last written point to the held one and the step to
        // the next cell; 0 means they are in line. From (0, -1) through (0.1, -1), a next height
        // of -1.5 gives 0.05, so the held point is written as a corner.
        const double bend = (writer.LastX() - run.px) * (next - run.pz) -
                            (writer.LastZ() - run.pz) * settings.fineX;
        if (std::fabs(bend) > kBendTolerance)
            writer.NcMove(run.px, y, run.pz);
        run.px = RoundToStep(i * static_cast<double>(settings.fineX) + grid.x0, g);
        run.pz = RoundToStep(next, g);
    }
    writer.NcMove(run.px, y, run.pz);
    // Lifting here lets the next run's G00 travel above the stock.
    writer.NcMove(run.px, y, kNcSafeHeight);
    return i;
}

}  // namespace

void CNcWriter::Line(const char* statement) {
    m_sink.Write(statement);
    m_sink.Write("\r\n");
}

void CNcWriter::NcMove(double x, double y, double z) {
    static constexpr char kAxes[3] = {'X', 'Y', 'Z'};
    const double values[3] = {x, y, z};
    bool any = false;
    for (int a = 0; a < 3; ++a) {
        // The comparison is with the last written value, so small changes add up until they are
        // written: after three steps of 4e-7 the difference is 1.2e-6. The negated test also skips
        // NaN.
        if (!(std::fabs(values[a] - m_last[a]) >= kAxisChange))
            continue;
        m_last[a] = values[a];
        const char head[2] = {' ', kAxes[a]};
        m_sink.Write(std::string_view(head, 2));
        m_sink.WriteGeneral(std::fabs(values[a]) < kAxisChange ? 0.0 : values[a]);
        any = true;
    }
    if (any)
        m_sink.Write("\r\n");
}

double RoundToStep(double v, double g) {
    // Halves round upward for either sign: with g = 1, 2.5 gives 3 and -2.5 gives -2.
    return g == 0.0 ? v : std::floor(v / g + 0.5) * g;
}

void NcPass(const HeightMap& map, const NcGrid& grid, const NcSettings& settings, int step,
            double raise, CNcWriter& writer) {
    for (int j = 0; j < map.ny; j += step) {
        const double y =
            RoundToStep(j * static_cast<double>(settings.fineY) + grid.minY, settings.rounding);
        for (int i = 0; i < map.nx; ++i) {
            // WriteRun returns a column that is not below 0 or is past the row, so the loop's own
            // increment skips nothing to cut.
            if (map.At(i, j) + raise < 0.0)
                i = WriteRun(map, grid, settings, i, j, y, raise, writer);
        }
    }
}

void WriteNcProgram(const HeightMap& map, const NcGrid& grid, const NcSettings& settings,
                    CFileSink& sink) {
    CNcWriter writer(sink, grid.x0 + 1.0, grid.minY + 1.0, 3.0);
    for (const char* line : {"G21", "G90", "G94", "M03"})
        writer.Line(line);
    if (settings.passes != NcPasses::FineCut) {
        // Raises shrink so that the cut goes deeper layer by layer. With 20 layers and roughZ = 1,
        // a cell at -20 is cut at -1 (m = 19), then -2, down to -19 (m = 1); the pass after the
        // loop leaves only fineZ.
        for (int m = grid.roughLayers - 1; m >= 1; --m)
            NcPass(map, grid, settings, grid.roughRow, m * static_cast<double>(settings.roughZ),
                   writer);
        NcPass(map, grid, settings, grid.roughRow, settings.fineZ, writer);
    }
    if (settings.passes != NcPasses::Roughing)
        NcPass(map, grid, settings, 1, 0.0, writer);
    for (const char* line : {"M05", "M00", "M02"})
        writer.Line(line);
}

}  // namespace orvane
