#pragma once

namespace mb {

// The camera of the canvas. The canvas draws and hit-tests its widgets itself; this camera only
// says what counts: the layers whose widgets take presses (the event mask), the layers whose
// widgets and models are drawn (the culling mask), and how far before and behind the canvas it
// sees, so that a widget moved far along z is out of sight until it comes back. The masks are bits
// of layers; every layer at first, since a screen's objects stand on whatever layer their template
// gave them.
class UiCamera {
public:
    static constexpr unsigned AllLayers = ~0u;
    static constexpr unsigned NoLayer = 0;
    // Canvas units before and behind the canvas that the camera sees.
    static constexpr float ViewDepth = 5000;

    // The one camera of the canvas.
    static UiCamera& Main();

    unsigned eventMask = AllLayers;
    unsigned cullingMask = AllLayers;

    bool Hears(int layer) const { return HasLayer(eventMask, layer); }
    bool Draws(int layer) const { return HasLayer(cullingMask, layer); }
    static bool InView(float z) { return z >= -ViewDepth && z <= ViewDepth; }

private:
    static bool HasLayer(unsigned mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1u << unsigned(layer))) != 0;
    }
};

} // namespace mb
