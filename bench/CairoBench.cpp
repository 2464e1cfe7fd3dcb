// The peer: cairo drawing the same scene, in every benchmark binary so that each figure has its
// yardstick from the same run.
#include "peer/CairoScene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CairoScene(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 500, 500);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    DrawSceneWithCairo(cr); // warm the font caches, as the press benchmark warms ours
    for (auto _ : state)
        DrawSceneWithCairo(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_CairoScene);

} // namespace
