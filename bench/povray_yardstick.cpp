// Exporting the ring for POV-Ray, checking the scenes' camera and timing one trace.
#include "povray_yardstick.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "interaction/program.h"
#include "model/design_file.h"
#include "model/gem_library_loader.h"
#include "model/object_list.h"
#include "process_memory.h"
#include "ring_model.h"
#include "shell/program_directory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Sets up a work folder with the benchmark's ring in POV-Ray form, compares a scene's camera with
// the benchmark's and times a single trace. The folder is prepared once per process; the camera
// check and the trace then read the scenes by the paths they are given. Failures travel back as
// text for the caller to report, and the timings are taken from the log that povray's output is
// sent to.
constexpr int kNotStarted = 127;  // the child's exit status when povray cannot be run

// True only when the shell ran the command and it exited with 0, so a program that is not
// installed counts as a failure too.
bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// A scene copied over an earlier copy: the yardstick folder's files may be read-only.
bool CopyScene(const fs::path& from, const fs::path& to) {
    // The error_code overloads report without throwing. Removing a file that is not there is no
    // error, and the result depends on the copy alone.
    std::error_code error;
    fs::remove(to, error);
    return fs::copy_file(from, to, error);
}

// Each step feeds the next: the design file becomes an STL file, and that becomes the mesh
// include. The first failure ends the work with an empty folder name and a message.
YardstickFolder PrepareFolder() {
    const char* yardsticks = std::getenv("ORVANE_YARDSTICKS");
    if (yardsticks == nullptr)
        return {"", "set ORVANE_YARDSTICKS to the folder of ring.pov and stl_to_mesh2.py"};
    const fs::path work = fs::temp_directory_path() / "orvane-render-yardstick";
    std::error_code error;
    fs::create_directories(work, error);
    const std::string dir = work.string() + "/";
    {
        // The block ends the program object's life before the converters start; the gem library
        // and the ring are loaded while it exists.
        CProgram program;
        LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
        AppendBenchRing();
        if (!WriteDesignFile(dir + "ring.orv", ObjectList().First()))
            return {"", "cannot write " + dir + "ring.orv"};
    }
    const fs::path from(yardsticks);
    if (!Run(Quoted(ProgramDirectory() + "orvane-cli") + " export-stl " + Quoted(dir + "ring.orv") +
             " " + Quoted(dir + "ring.stl") + " > /dev/null") ||
        !Run("python3 " + Quoted((from / "stl_to_mesh2.py").string()) + " " +
             Quoted(dir + "ring.stl") + " " + Quoted(dir + "ring100k_mesh2.inc") + " > /dev/null"))
        return {"", "the ring could not be exported for POV-Ray"};
    for (const char* scene : {kLikeForLikeScene, kRayTracedScene}) {
        if (!CopyScene(from / scene, work / scene))
            return {"", std::string("cannot copy ") + scene + " from ORVANE_YARDSTICKS"};
    }
    return {dir, ""};
}

// The numbers of the first "<a, b, c>" after key (or the one number after it, for "angle").
std::vector<double> NumbersAfter(const std::string& text, const std::string& key) {
    std::vector<double> numbers;
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return numbers;
    std::size_t from = at + key.size();
    // The text is cut at the line's end or a closing brace, so numbers further on are not taken
    // in. "location <0, -40, 12>" becomes three numbers; a missing key gives an empty list.
    std::size_t to = text.find_first_of("\n}", from);
    std::string part = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    for (char& c : part) {
        if (c == '<' || c == '>' || c == ',')
            c = ' ';
    }
    std::istringstream in(part);
    double value = 0.0;
    while (in >> value)
        numbers.push_back(value);
    return numbers;
}

// The count must match as well, so a key that was not found fails here. The tolerance absorbs the
// difference between a float and its decimal text in the scene.
bool Near(const std::vector<double>& numbers, std::initializer_list<double> expected) {
    if (numbers.size() != expected.size())
        return false;
    std::size_t k = 0;
    for (double e : expected) {
        if (std::fabs(numbers[k++] - e) > 1e-4)
            return false;
    }
    return true;
}

// "Trace Time:       0 hours  0 minutes  1 seconds (1.246 seconds)": the figure in brackets.
double SecondsOf(const std::string& log, const std::string& key) {
    const std::size_t at = log.find(key);
    if (at == std::string::npos)
        return -1.0;
    const std::size_t open = log.find('(', at);
    // The bracket must be on the key's own line; otherwise the figure of a later line would be
    // read. -1 stands for not found, as a real time is not negative.
    const std::size_t end = log.find('\n', at);
    if (open == std::string::npos || (end != std::string::npos && open > end))
        return -1.0;
    return std::atof(log.c_str() + open + 1);
}

// A file that cannot be opened gives an empty text, which the callers then report as a missing
// camera or a missing trace time.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const YardstickFolder& PreparedYardstickFolder() {
    // The static keeps the first outcome, a failure included, so later calls neither export again
    // nor retry.
    static const YardstickFolder folder = PrepareFolder();
    return folder;
}

std::string SceneCameraMismatch(const std::string& scenePath, const PinholeCamera& camera) {
    const std::string text = ReadText(scenePath);
    const std::size_t block = text.find("camera");
    if (block == std::string::npos)
        return scenePath + " has no camera";
    // The search starts at the camera block, so that a "location" or "angle" earlier in the scene
    // is not mistaken for the camera's.
    const std::string cam = text.substr(block);
    const Vec3f& l = camera.location;
    const Vec3f& t = camera.lookAt;
    if (!Near(NumbersAfter(cam, "location"), {l.x, l.y, l.z}))
        return scenePath + ": the camera's location is not the benchmark's";
    if (!Near(NumbersAfter(cam, "look_at"), {t.x, t.y, t.z}))
        return scenePath + ": the camera's look_at is not the benchmark's";
    if (!Near(NumbersAfter(cam, "angle"), {camera.angleDegrees}))
        return scenePath + ": the camera's angle is not the benchmark's";
    return "";
}

TraceResult TraceScene(const std::string& folder, const std::string& scene,
                       const std::string& picture, const PinholeCamera& camera) {
    const std::string log = folder + scene + ".log";
    const std::vector<std::string> args = {"povray",
                                           "+I" + scene,
                                           "+O" + picture,
                                           "+W" + std::to_string(camera.width),
                                           "+H" + std::to_string(camera.height),
                                           "+WT1",
                                           "-D",
                                           "-V"};
    // argv only points into args, which must stay alive and unchanged until the exec. Building it
    // before the fork leaves the child with little more than system calls to make.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // POV-Ray is started directly (no shell between), so its own peak memory is measured.
    const pid_t child = fork();
    if (child == 0) {
        // The log is opened before chdir, so a relative folder still resolves from the parent's
        // directory. After chdir, the scene's and the picture's relative names resolve inside the
        // folder.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || chdir(folder.c_str()) != 0)
            _exit(126);
        dup2(out, 1);
        dup2(out, 2);
        execvp("povray", argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers
        // inherited from the parent, which would otherwise run or be flushed twice.
        _exit(kNotStarted);
    }
    TraceResult result;
    int status = 0;
    rusage usage{};
    // wait4 fills usage for this child alone; the totals for all children would include the
    // converters run earlier.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        // After a failed fork status is still 0, so that case gets the general message, as does
        // the child's exit status 126.
        result.error = WIFEXITED(status) && WEXITSTATUS(status) == kNotStarted
                           ? "povray could not be started (scripts/install-deps.sh bench)"
                           : "povray failed on " + scene + " (see " + log + ")";
        return result;
    }
    const std::string text = ReadText(log);
    result.traceSeconds = SecondsOf(text, "Trace Time:");
    result.parseSeconds = SecondsOf(text, "Parse Time:");
    result.peakRssMegabytes = PeakRssMegabytes(usage);
    // Only the trace time is required; a log without a parse time leaves parseSeconds at -1 and
    // sets no error.
    if (result.traceSeconds < 0.0)
        result.error = "povray gave no Trace Time for " + scene;
    return result;
}

}  // namespace orvane
