// orvane-cli report: the volume and mass a jeweller prices a design by, as text or JSON.
#include <cstdio>
#include <string>

#include "cli_commands.h"
#include "cli_gems.h"
#include "cli_measure_options.h"
#include "cli_ring_sizes.h"
#include "interaction/commands/jewel_dialogs.h"
#include "manufacturing/design_report.h"
#include "manufacturing/material_densities.h"
#include "manufacturing/volume_message.h"
#include "model/object_list.h"
#include "shell/progress.h"

namespace orvane::cli {
namespace {

// Prints what BuildDesignReport measured, as text lines or as one JSON document. RunReport reads
// the options and the design, builds the report once and passes it to TextReport or JsonReport,
// which format it without measuring again; grams and carats are worked out here from the volumes
// and densities. Both forms take their alloys from AlloysFor and their names from TypeName and
// CutName, so they agree on what is priced. Output is written before the exit status is settled,
// so a failing status can still come with a full report.
std::string Number(const char* format, double value) {
    char text[64];
    // snprintf stops at the end of text, so a long result is cut at 63 characters; for "%.3f" that
    // takes a positive value with more than 59 digits before the point.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A type without a case is reported as "Object", so a new solid type still gets a line, but under
// that general word until it is added here.
const char* TypeName(int type) {
    switch (type) {
        case kTypeSurface:
            return "Surface";
        case kTypePolyMesh:
            return "PolyMesh";
        case kTypeBlock:
            return "Block";
        case kTypeBoolean:
            return "Boolean";
        default:
            return "Object";
    }
}

// Searches the table by gem index, as its order need not match the indices. An index it lacks
// still gives a usable label, such as "gem 37".
std::string CutName(int gemIndex) {
    for (const JewelCut& cut : kJewelCuts) {
        if (cut.gemIndex == gemIndex)
            return cut.english;
    }
    return "gem " + std::to_string(gemIndex);
}

// Adds the surrounding quotes itself, so callers pass raw text: 5" band comes out as "5\" band".
// Bytes from 0x80 up pass through unchanged, so the encoding of the output is that of the input.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE9 is negative and would fall below 0x20; as
        // unsigned it is 233 and is copied as it is.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += Number("\\u%04x", byte);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Numbers in JSON: every digit a float holds.
std::string JsonNumber(double value) {
    // Nine significant digits bring a float back exactly: 0.1f is written 0.100000001. Trailing
    // zeros are dropped, so 2.5 stays 2.5.
    return Number("%.9g", value);
}

// The alloys a volume is priced in: the material's own, or every one of the table.
std::vector<AlloyDensity> AlloysFor(const std::string* material) {
    // Null means a total with no material of its own. A material that AlloyOfMaterial has no alloy
    // for ends the same way, with the whole table.
    if (material != nullptr) {
        if (const std::optional<AlloyDensity> alloy = AlloyOfMaterial(*material))
            return {*alloy};
    }
    return {Alloys().begin(), Alloys().end()};
}

// A null material leaves the material out of the heading, while an empty one is shown as "-". The
// resolution r serves only the problem text.
void TextEstimate(const char* what, const VolumeEstimate& estimate, const std::string* material,
                  float r, std::ostream& out) {
    out << what;
    if (material != nullptr)
        out << " material " << (material->empty() ? "-" : *material);
    // The heading is already out, so a failed estimate is still tied to its object; its volume is
    // not read.
    if (estimate.status != VolumeStatus::Done) {
        out << ": " << VolumeProblemText(estimate, r, Language::English) << '\n';
        return;
    }
    out << ": volume " << Number("%.3f", estimate.volume) << " mm3";
    if (estimate.Rough())
        out << " (rough: " << Number("%.0f", estimate.grid.samplesAcrossSmallest)
            << " samples across the smallest extent)";
    out << '\n';
    for (const AlloyDensity& alloy : AlloysFor(material)) {
        // Volume is in mm3 and density in g/cm3, with 1000 mm3 to the cm3: 500 mm3 at 10 g/cm3 is
        // 5 g.
        out << "    " << alloy.english << " (" << Number("%g", alloy.density)
            << " g/cm3): " << Number("%.3f", GramsOf(estimate.volume, alloy.density)) << " g\n";
    }
}

void TextReport(const DesignReport& report, const MeasureOptions& options, std::ostream& out) {
    const float r = options.settings.resolution;
    out << "design " << options.design << ", resolution " << Number("%g", r) << " mm, unit mm\n";
    TextEstimate("metal (every solid but the jewels)", report.metal, nullptr, r, out);
    for (const SolidReport& solid : report.solids) {
        const std::string what =
            "object " + std::to_string(solid.index) + ' ' + TypeName(solid.type);
        TextEstimate(what.c_str(), solid.estimate, &solid.material, r, out);
    }
    for (const JewelReport& jewel : report.jewels) {
        const StoneDensity stone = StoneOfMaterial(jewel.material);
        out << "jewel " << jewel.index << ' ' << CutName(jewel.gemIndex);
        // Without its gem a jewel has no size or volume to show, so its line ends here and the
        // next jewel follows; the exit status is not affected.
        if (!jewel.gemFound) {
            out << ": its gem is not in the gem library\n";
            continue;
        }
        out << ' ' << Number("%.2f", jewel.size.x) << " x " << Number("%.2f", jewel.size.y) << " x "
            << Number("%.2f", jewel.size.z) << " mm, " << stone.name << " ("
            << Number("%g", stone.density) << " g/cm3): volume " << Number("%.3f", jewel.volume)
            << " mm3, " << Number("%.3f", CaratsOf(jewel.volume, stone.density)) << " ct\n";
    }
}

// Writes members without braces, so the caller must open and close the object: "metal" holds
// nothing else, while a solid puts its index, type and material first. A failed estimate has
// "volume": null and "problem", and no "rough" or "grams".
void JsonEstimate(const VolumeEstimate& estimate, const std::string* material, float r,
                  std::ostream& out) {
    if (estimate.status != VolumeStatus::Done) {
        out << "\"volume\": null, \"problem\": "
            << JsonString(VolumeProblemText(estimate, r, Language::English));
        return;
    }
    out << "\"volume\": " << JsonNumber(estimate.volume)
        << ", \"rough\": " << (estimate.Rough() ? "true" : "false") << ", \"grams\": {";
    // Empty before the first alloy and ", " after it, which leaves no trailing comma.
    const char* separator = "";
    for (const AlloyDensity& alloy : AlloysFor(material)) {
        out << separator << JsonString(alloy.english) << ": "
            << JsonNumber(GramsOf(estimate.volume, alloy.density));
        separator = ", ";
    }
    out << '}';
}

void JsonReport(const DesignReport& report, const MeasureOptions& options, int dropped,
                std::ostream& out) {
    const float r = options.settings.resolution;
    out << "{\n  \"design\": " << JsonString(options.design)
        << ",\n  \"resolution\": " << JsonNumber(r) << ",\n  \"unit\": \"mm\""
        << ",\n  \"dropped_records\": " << dropped << ",\n  \"metal\": {";
    JsonEstimate(report.metal, nullptr, r, out);
    out << "},\n  \"objects\": [";
    // The first entry gets a bare line break and later ones a comma as well. With no solids it is
    // never written, and the closing line break is left out too, giving "objects": [].
    const char* separator = "\n";
    for (const SolidReport& solid : report.solids) {
        out << separator << "    {\"index\": " << solid.index
            << ", \"type\": " << JsonString(TypeName(solid.type))
            << ", \"material\": " << JsonString(solid.material) << ", ";
        JsonEstimate(solid.estimate, &solid.material, r, out);
        out << '}';
        separator = ",\n";
    }
    out << (report.solids.empty() ? "" : "\n  ") << "],\n  \"jewels\": [";
    separator = "\n";
    for (const JewelReport& jewel : report.jewels) {
        const StoneDensity stone = StoneOfMaterial(jewel.material);
        out << separator << "    {\"index\": " << jewel.index
            << ", \"cut\": " << JsonString(CutName(jewel.gemIndex))
            << ", \"material\": " << JsonString(jewel.material);
        // A reader must test "volume" for null first: without the gem, the size, stone, density
        // and carats keys are absent.
        if (jewel.gemFound) {
            out << ", \"size_mm\": [" << JsonNumber(jewel.size.x) << ", "
                << JsonNumber(jewel.size.y) << ", " << JsonNumber(jewel.size.z)
                << "], \"volume\": " << JsonNumber(jewel.volume)
                << ", \"stone\": " << JsonString(stone.name)
                << ", \"density\": " << JsonNumber(stone.density)
                << ", \"carats\": " << JsonNumber(CaratsOf(jewel.volume, stone.density));
        } else {
            out << ", \"volume\": null, \"problem\": \"its gem is not in the gem library\"";
        }
        out << '}';
        separator = ",\n";
    }
    out << (report.jewels.empty() ? "" : "\n  ") << "]\n}\n";
}

}  // namespace

int RunReport(std::span<const std::string> arguments, Streams streams) {
    MeasureInput input;
    if (const int status =
            ReadMeasureInput(arguments, {.json = true},
                             "report DESIGN.orv [--resolution R] [--json]", streams, input);
        status != kExitOk)
        return status;
    // Refers into input, which therefore has to outlive every use of options below.
    const MeasureOptions& options = input.options;
    const CCliGems gems;
    CSilentProgress progress;
    const DesignReport report = BuildDesignReport(input.list.First(), gems.Library(),
                                                  options.settings.resolution, progress);
    if (options.json)
        JsonReport(report, options, input.droppedRecords, streams.out);
    else
        TextReport(report, options, streams.out);
    // Ring sizes are plain text lines, so they are kept out of the JSON document.
    if (!options.json)
        TextRingSizes(input.list.First(), streams.out);
    // Tested before the empty case, so a design that lost records exits with kExitDamaged even
    // when nothing in it could be measured.
    if (ReportDroppedRecords(input, streams))
        return kExitDamaged;
    // Only a report with neither solids nor jewels counts as no estimate. If solids are listed but
    // their own estimates failed, the status is still kExitOk.
    if (report.solids.empty() && report.jewels.empty()) {
        streams.err << "orvane-cli: " << options.design << ": "
                    << VolumeProblemText(report.metal, options.settings.resolution,
                                         Language::English)
                    << '\n';
        return kExitNoEstimate;
    }
    return kExitOk;
}

}  // namespace orvane::cli
