#pragma once

#include "RgbImage.h"
#include "SampleRandom.h"
#include "Scene.h"
#include "StereoCamera.h"

namespace raytracer {

struct RenderSettings {
    int samplesPerAxis = 4;  // supersampling: samplesPerAxis^2 rays per pixel
    double exposure = 1.0;
    int threads = 0;  // 0: one per hardware thread
};

// What the renderer found out about depth while it rendered.
struct DepthStatistics {
    double nearestDepth = 1e30;  // metres along the optical axis
    double farthestDepth = 0.0;  // of surfaces hit (the sky excluded)
};

// Renders a scene through one of the two cameras. Each pixel depends only on
// its own position, never on thread timing, so the output is reproducible.
class Renderer {
public:
    Renderer(const Scene& scene, const StereoCamera& camera, RenderSettings settings)
        : scene_(scene), camera_(camera), settings_(settings)
    {
    }

    RgbImage Render(Eye eye, DepthStatistics* statistics = nullptr) const;

private:
    // A point in [0, 1)^2 for a secondary ray: the two strata of the pixel's
    // n x n grid plus a jitter, so each pixel's samples spread evenly.
    struct Stratum {
        double u = 0.0;
        double v = 0.0;
    };
    Vec3 Radiance(const Ray& ray, Stratum sun, Stratum sky, double* depth) const;
    Vec3 ShadeSurface(const Ray& ray, const SurfacePoint& hit, Stratum sun, Stratum sky) const;
    void RenderRow(Eye eye, int y, RgbImage& image, DepthStatistics& statistics) const;

    const Scene& scene_;
    StereoCamera camera_;
    RenderSettings settings_;
};

}  // namespace raytracer
