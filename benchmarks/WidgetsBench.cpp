// What the interface costs: shaping a label's text when it changes, and, every drawn frame,
// gathering a full screen of widgets into its mesh and finding what a press hits.
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/UiMesh.h"
#include "engine/widgets/UiRenderer.h"
#include "engine/widgets/WidgetTree.h"

#include <benchmark/benchmark.h>

using namespace mb;

namespace {

void ShapeParagraph(benchmark::State& state) {
    TextRequest request;
    request.text = "Simmers [b]carrots[/b] into a warm, golden soup: gold 12a a cycle, [5a96cf]more[-] with "
                   "every level. Котята и 고양이 tambien.";
    request.maxWidth = 700;
    request.symbols = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Build(request));
}
BENCHMARK(ShapeParagraph);

void KitPage() {
    Engine::Reset();
    Canvas::SetScreen(540, 960);
    Templates::Instantiate("UI/Kit/Showcase");
    Engine::Frame(1.0 / 30.0, false);
}

void BuildKitMesh(benchmark::State& state) {
    KitPage();
    UiMesh mesh;
    UiRenderer::Build(mesh); // the first build shapes the labels and packs the atlases
    for (auto _ : state) {
        UiRenderer::Build(mesh);
        benchmark::DoNotOptimize(mesh.QuadCount());
    }
    Engine::Reset();
}
BENCHMARK(BuildKitMesh)->Unit(benchmark::kMicrosecond);

void HitTestKitPage(benchmark::State& state) {
    KitPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(WidgetTree::HitTest({117, -20}));
    Engine::Reset();
}
BENCHMARK(HitTestKitPage)->Unit(benchmark::kMicrosecond);

} // namespace
