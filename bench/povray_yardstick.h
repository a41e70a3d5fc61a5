// The render yardstick: the benchmark ring exported as STL, made into a POV-Ray mesh2 and
// traced by POV-Ray 3.7 on one thread, with the scenes and the converter taken from the
// folder named by ORVANE_YARDSTICKS.
#pragma once

#include <string>

#include "yardstick_camera.h"

namespace orvane {

// The scenes of the yardstick folder.
inline constexpr const char* kLikeForLikeScene = "ring.pov";  // shadowless, no floor, no reflection
inline constexpr const char* kRayTracedScene = "ring_raytraced.pov";  // floor, shadows, reflection

// The working folder with ring100k_mesh2.inc and both scenes, made once per run; error says
// why it could not be made.
struct YardstickFolder {
    std::string path;
    std::string error;
};
const YardstickFolder& PreparedYardstickFolder();

// Empty when the scene's camera block has the camera's location, look_at and angle; else what
// differs (or why the scene could not be read).
std::string SceneCameraMismatch(const std::string& scenePath, const PinholeCamera& camera);

// One trace of a scene of the folder into picture, at the camera's size on one thread.
struct TraceResult {
    std::string error;
    double traceSeconds = 0.0;  // POV-Ray's own "Trace Time"
    double parseSeconds = 0.0;  // reading the scene and the mesh, not part of the figure
    double peakRssMegabytes = 0.0;
};
TraceResult TraceScene(const std::string& folder, const std::string& scene,
                       const std::string& picture, const PinholeCamera& camera);

}  // namespace orvane
