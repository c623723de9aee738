/*
 * Renders one eye's picture. Render hands out rows to threads through an atomic counter. RenderRow
 * shoots n×n jittered primary rays per pixel, each carrying its own sun and sky sample point.
 * Radiance traces a ray, shades the surface and fades it into the haze. Each pixel's average is
 * scaled by exposure, tone mapped and sRGB-encoded into bytes. Each thread gathers its own depth
 * statistics, which are merged under a lock at the end.
 */
#include "Renderer.h"

#include "Noise.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace raytracer {

namespace {

// Two unit vectors that complete `n` to an orthonormal frame.
void Basis(Vec3 n, Vec3& tangent, Vec3& bitangent)
{
    // The helper is chosen far from parallel to n, so the cross product never nears zero length.
    const Vec3 helper = std::abs(n.y) < 0.9 ? Vec3{0.0, 1.0, 0.0} : Vec3{1.0, 0.0, 0.0};
    tangent = Normalize(Cross(helper, n));
    bitangent = Cross(n, tangent);
}

// A film-like response: linear up to mid-grey and a little above, then
// rolling off smoothly towards white, so bright surfaces keep their texture.
double ToneMap(double v)
{
    constexpr double knee = 0.55;
    constexpr double room = 1.0 - knee;
    // Above the knee, the curve approaches 1 and starts with slope 1, so it has no kink. For
    // example, v = 1 maps to 0.55 + 0.45(1 - e^-1) ≈ 0.834.
    return v <= knee ? v : knee + room * (1.0 - std::exp(-(v - knee) / room));
}

double LinearToSrgb(double c)
{
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

std::uint8_t ToByte(double linear)
{
    // Clamping first keeps pow away from negative inputs. For example, 0.5 encodes to about
    // 0.7354, which becomes byte 188.
    const double encoded = Clamp01(LinearToSrgb(Clamp01(linear)));
    return static_cast<std::uint8_t>(std::lround(encoded * 255.0));
}

}  // namespace

Vec3 Renderer::ShadeSurface(const Ray& ray, const SurfacePoint& hit, Stratum sun, Stratum sky) const
{
    const Lighting& light = scene_.lighting();
    Vec3 normal = hit.normal;
    // The normal is flipped to face the viewer, so a surface seen from behind is shaded on the
    // side actually seen.
    if (Dot(normal, ray.direction) > 0.0)
        normal = -normal;
    const Vec3 albedo = hit.material->albedo(hit);
    // The offset grows with distance, because rounding error in the hit position grows too. It
    // keeps shadow and sky rays from hitting their own surface.
    const Vec3 origin = hit.position + normal * (1e-6 * (1.0 + hit.distance));

    // The sun, sampled over its disc for soft shadow edges.
    Vec3 tangent;
    Vec3 bitangent;
    Basis(light.sunDirection, tangent, bitangent);
    // sqrt(u) spreads the samples evenly over the area of a disc of angular radius
    // sunAngularRadius around the sun direction.
    const double r = light.sunAngularRadius * std::sqrt(sun.u);
    const double phi = 2.0 * std::numbers::pi * sun.v;
    const Vec3 toSun =
        Normalize(light.sunDirection + tangent * (r * std::cos(phi)) + bitangent * (r * std::sin(phi)));
    const double facing = Dot(normal, toSun);
    Vec3 colour{};
    if (facing > 0.0 && !scene_.Occluded({origin, toSun}, 1e12)) {
        colour += albedo * light.sunRadiance * facing;
        if (hit.material->gloss > 0.0) {
            // Blinn-Phong highlight: uses the halfway vector between the light direction and the
            // reversed view direction.
            const Vec3 halfway = Normalize(toSun - ray.direction);
            const double highlight = std::pow(std::max(0.0, Dot(normal, halfway)), hit.material->shininess);
            colour += light.sunRadiance * (hit.material->gloss * highlight);
        }
    }

    // Sky light, dimmed where nearby things hide part of the sky.
    Basis(normal, tangent, bitangent);
    const double u = sky.u;
    const double angle = 2.0 * std::numbers::pi * sky.v;
    // Lifting a uniform disc sample onto the hemisphere gives cosine-weighted directions. Each
    // sample is either open or blocked, and averaging over the pixel's samples yields the visible
    // fraction.
    const double radial = std::sqrt(u);
    const Vec3 probe = Normalize(tangent * (radial * std::cos(angle)) + bitangent * (radial * std::sin(angle)) +
                                 normal * std::sqrt(1.0 - u));
    const double open = scene_.Occluded({origin, probe}, light.ambientOcclusionRange) ? 0.0 : 1.0;
    const Vec3 ambient =
        light.skyRadiance * (0.55 + 0.45 * normal.y) + light.groundBounce * (0.5 - 0.5 * normal.y);
    // Fully blocked surfaces still keep 25% of the ambient light.
    colour += albedo * ambient * (0.25 + 0.75 * open);
    return colour;
}

Vec3 Renderer::Radiance(const Ray& ray, Stratum sun, Stratum sky, double* depth) const
{
    SurfacePoint hit;
    if (!scene_.Trace(ray, hit))
        return scene_.sky().Radiance(ray.direction);
    if (depth != nullptr)
        *depth = Dot(hit.position - ray.origin, camera_.Forward());
    const Vec3 surface = ShadeSurface(ray, hit, sun, sky);
    // At a distance of hazeDistance, about 63% of the colour is haze.
    const double haze = 1.0 - std::exp(-hit.distance / scene_.lighting().hazeDistance);
    return Mix(surface, scene_.sky().Haze(ray.direction), haze);
}

void Renderer::RenderRow(Eye eye, int y, RgbImage& image, DepthStatistics& statistics) const
{
    const int n = settings_.samplesPerAxis;
    const int count = n * n;
    const double weight = 1.0 / count;
    // Spreads the pixel's samples over the strata of a second grid, in an
    // order unrelated to the first: multiplying by a number prime to the
    // count permutes it.
    const auto stratum = [&](int index, int multiplier, int offset, SampleRandom& generator) {
        const int cell = (index * multiplier + offset) % count;
        return Stratum{(cell % n + generator.Next()) / n, (cell / n + generator.Next()) / n};
    };
    std::uint8_t* out = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
        SampleRandom random(
            (static_cast<std::uint64_t>(LatticeHash(x, y, 0, 2718u)) << 32) ^ LatticeHash(y, x, 1, 3141u));
        // Per-pixel offsets keep the fixed permutation from repeating the same pattern in every
        // pixel. The order of all draws from random fixes the picture, so reordering them changes
        // the output.
        const int sunOffset = static_cast<int>(random.NextBits() % static_cast<std::uint64_t>(count));
        const int skyOffset = static_cast<int>(random.NextBits() % static_cast<std::uint64_t>(count));
        Vec3 sum{};
        for (int sy = 0; sy < n; ++sy)
            for (int sx = 0; sx < n; ++sx) {
                const double jitterX = (sx + random.Next()) / n;
                const double jitterY = (sy + random.Next()) / n;
                const Ray ray = camera_.PrimaryRay(eye, x + jitterX, y + jitterY);
                const int index = sy * n + sx;
                const Stratum sun = stratum(index, 5 * n + 1, sunOffset, random);
                const Stratum sky = stratum(index, 3 * n + 1, skyOffset, random);
                double depth = 0.0;
                sum += Radiance(ray, sun, sky, &depth);
                // Depth stays 0 for rays that hit only sky, so those rays never reach the
                // statistics.
                if (depth > 0.0) {
                    statistics.nearestDepth = std::min(statistics.nearestDepth, depth);
                    statistics.farthestDepth = std::max(statistics.farthestDepth, depth);
                }
            }
        const Vec3 exposed = sum * (weight * settings_.exposure);
        out[3 * x + 0] = ToByte(ToneMap(exposed.x));
        out[3 * x + 1] = ToByte(ToneMap(exposed.y));
        out[3 * x + 2] = ToByte(ToneMap(exposed.z));
    }
}

RgbImage Renderer::Render(Eye eye, DepthStatistics* statistics) const
{
    RgbImage image(camera_.width, camera_.height);
    std::atomic<int> nextRow{0};
    std::mutex statisticsLock;
    DepthStatistics total;
    // hardware_concurrency may return 0, so at least one thread is used.
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threadCount = settings_.threads > 0 ? static_cast<unsigned>(settings_.threads) : hardware;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threadCount; ++i)
        workers.emplace_back([&] {
            DepthStatistics local;
            // Each row index is fetched exactly once across all threads. Each thread writes only
            // its own rows' bytes, so the image itself needs no lock.
            for (int y = nextRow++; y < image.height; y = nextRow++)
                RenderRow(eye, y, image, local);
            // Only the per-thread totals are merged here, once per thread, under the mutex.
            const std::lock_guard guard(statisticsLock);
            total.nearestDepth = std::min(total.nearestDepth, local.nearestDepth);
            total.farthestDepth = std::max(total.farthestDepth, local.farthestDepth);
        });
    for (auto& worker : workers)
        worker.join();
    if (statistics != nullptr)
        *statistics = total;
    return image;
}

}  // namespace raytracer
