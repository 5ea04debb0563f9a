#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mb {

class RenderTarget;

// The frame's drawing. Owns the GL context's use: the screen size, the frame's output picture and
// the ordered passes of the draw phase. Every drawn frame goes into one off-screen output of the
// screen's size, which the window then shows and the driver and tools read back.
//
// Passes run by ascending order. The scene's cameras draw at ScenePass (3D first, then the main
// camera's post-process); the interface draws on top at InterfacePass. A pass draws with GL
// directly and leaves the output framebuffer bound (Output().Bind() restores it).
class Graphics {
public:
    static constexpr int ScenePass = 0;
    static constexpr int InterfacePass = 100;
    using Pass = std::function<void()>;

    // A pass of the same name replaces the earlier one. A pass that lays its picture over the whole
    // output every frame says so (`fills`), and the output is then not cleared before it.
    static void AddPass(int order, std::string name, Pass pass, bool fills = false);
    static void RemovePass(const std::string& name);

    // Makes sure a GL ES 3 context is current: the window's, or else a hidden one. On failure
    // says why ("No OpenGL ES 3: ...") and returns false.
    static bool EnsureContext(std::string& error);
    static bool HasContext();
    // Grows each time a context is made, so that GPU copies of an older one are made afresh.
    static unsigned ContextGeneration();
    static bool IsCurrent(unsigned generation);

    // The size the frame is drawn at; the window's size while a window shows.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
    // While set (non-zero), the screen size is this whatever the window's: off-screen pictures of
    // their own size are drawn under it.
    static void OverrideScreenSize(int width, int height);

    // Draws one frame now into the output: every pass in order. The draw phase calls it; a frame
    // that finds no context reports a fault once and draws nothing.
    static bool DrawFrame();
    // The frame's output picture (valid during and after a drawn frame).
    static RenderTarget& Output();
    // The last drawn frame, RGBA rows bottom-up.
    static std::vector<uint8_t> ReadFrame();
    // Saves the last drawn frame as a PNG; on failure says why.
    static bool SaveFrame(const std::string& path, std::string& error);

    // Every draw call is counted here; the sums become Stats::LastDraw() at the frame's end.
    static void CountDraw(int triangles);
    // The triangles counted so far in the frame being drawn.
    static long TrianglesSoFar();
};

} // namespace mb
