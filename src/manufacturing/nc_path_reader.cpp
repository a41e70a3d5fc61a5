// The NC path reader.
#include "manufacturing/nc_path_reader.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace orvane {

// Turns the bytes of an NC program into tool positions. Feed collects bytes in m_line and passes
// each finished line to ReadLine, which either changes m_rapid or appends m_current as a point.
// Both carry over from line to line, so a line naming one axis keeps the other two. Finish comes
// last: it reads a line left without its end and moves the path out.
CNcPathParser::CNcPathParser(double scale)
    : m_scale(std::isfinite(scale) && std::fabs(scale) >= 1e-8 ? scale : 1.0) {}

void CNcPathParser::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!m_lineTooLong) {
            // m_line never grows past kMaxNcLine, so room cannot wrap below 0. With 4090 bytes
            // held, a piece of 10 adds 6 and sets the flag, and later pieces of that line are
            // dropped.
            const std::size_t room = kMaxNcLine - m_line.size();
            m_line.append(piece.substr(0, room));
            m_lineTooLong = piece.size() > room;
        }
        // The unfinished line stays in m_line, so a number cut between two calls is joined again
        // by the next one.
        if (end == std::string_view::npos)
            return;
        ReadLine(m_line);
        m_line.clear();
        m_lineTooLong = false;
        bytes.remove_prefix(end + 1);
    }
}

NcPath CNcPathParser::Finish() {
    if (!m_line.empty())
        ReadLine(m_line);
    m_line.clear();
    return std::move(m_path);
}

void CNcPathParser::ReadLine(std::string_view line) {
    if (line.empty())
        return;
    // Only lines led by a space, as CNcWriter::NcMove writes them, carry coordinates; a CR left
    // before the LF does no harm, since strtod stops at it.
    if (line[0] != ' ') {
        // G00 and G01 (G0, G1) choose the kind of the moves that follow.
        if (line.size() >= 2 && (line[0] == 'G' || line[0] == 'g')) {
            const std::string word(line.substr(1, 3));
            const long code = std::strtol(word.c_str(), nullptr, 10);
            if (code == 0 || code == 1)
                m_rapid = code == 0;
        }
        return;
    }
    const std::string text(line);  // strtod needs the end of the text
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        const int axis = c == 'X' ? 0 : c == 'Y' ? 1 : c == 'Z' ? 2 : -1;
        if (axis < 0)
            continue;
        const char* start = text.c_str() + k + 1;
        char* end = nullptr;
        const double value = std::strtod(start, &end);
        const double scaled = value / m_scale;
        if (end == start || !std::isfinite(scaled) || std::fabs(scaled) > kMaxNcCoordinate) {
            // The axis keeps its former value, and the scan goes on just after the letter, so in "
            // X Y5" the Y is still read.
            ++m_path.skippedValues;
        } else {
            m_current[axis] = scaled;
            // k stops on the number's last character because the loop adds one: in " X12Y3" it
            // becomes 3, and the next turn sees the Y at 4.
            k = static_cast<std::size_t>(end - text.c_str()) - 1;
        }
    }
    if (m_path.points.size() >= kMaxNcPathPoints) {
        m_path.truncated = true;
        return;
    }
    m_path.points.push_back({{static_cast<float>(m_current[0]), static_cast<float>(m_current[1]),
                              static_cast<float>(m_current[2])},
                             m_rapid});
}

NcPath ParseNcPath(std::string_view bytes, double scale) {
    CNcPathParser parser(scale);
    parser.Feed(bytes);
    return parser.Finish();
}

NcPath ReadNcPathFile(const std::string& path, double scale) {
    CNcPathParser parser(scale);
    std::ifstream in(path, std::ios::binary);
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::string block(kBlock, '\0');
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(kBlock));
        // A short last read sets the stream's fail state but still delivers bytes, so gcount
        // decides before the loop tests the stream again.
        const std::streamsize got = in.gcount();
        if (got <= 0)
            break;
        parser.Feed(std::string_view(block.data(), static_cast<std::size_t>(got)));
    }
    return parser.Finish();
}

}  // namespace orvane
