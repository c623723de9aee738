/*
 * Builds solid 3D noise from an integer lattice hash. LatticeHash mixes a seeded cell coordinate
 * into 32 bits, and every noise function samples those hashes at the cells around floor(p).
 * GradientNoise interpolates corner gradients. Fbm and Turbulence sum it over octaves, each octave
 * with its own seed and a transformed point. CellNoise scatters one feature point per cell and
 * searches the 3x3x3 neighbourhood. Results depend only on the point and the seed, never on call
 * order.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace raytracer {

std::uint32_t LatticeHash(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    // The seed is scrambled first, then each coordinate is folded in with a shift-add mix, a
    // multiply and an xor-shift. Coordinate order matters, so (x, y) and (y, x) hash differently.
    // Negative coordinates wrap through the unsigned cast, which is well defined.
    std::uint32_t h = seed * 0x9E3779B9u;
    for (const std::int32_t v : {x, y, z}) {
        h ^= static_cast<std::uint32_t>(v) + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
    }
    // A final multiply and shift spread the last coordinate's bits into the low bits.
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

double LatticeUnit(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    // The top 24 bits divided by 2^24 give a multiple of 1/16777216. The result reaches at most 1
    // - 2^-24, so it never equals 1.
    return static_cast<double>(LatticeHash(x, y, z, seed) >> 8) / 16777216.0;
}

std::int32_t FloorToInt(double v)
{
    // This uses floor, not truncation, so negative coordinates fall to the cell below: -0.3 gives
    // -1, not 0.
    return static_cast<std::int32_t>(std::floor(v));
}

namespace {

double Fade(double t)
{
    // Computes 6t^5 - 15t^4 + 10t^3. It is 0 at t = 0 and 1 at t = 1, with zero first and second
    // derivatives at both ends, so no creases show at cell borders. At t = 0.5 it gives 0.5.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// One of the twelve directions to the edges of a cube, picked by the hash.
double GradientDot(std::uint32_t hash, double x, double y, double z)
{
    // Every gradient has two components of ±1 and one of zero, so the dot product is just a signed
    // sum.
    switch (hash % 12u) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x + z;
    case 5: return -x + z;
    case 6: return x - z;
    case 7: return -x - z;
    case 8: return y + z;
    case 9: return -y + z;
    case 10: return y - z;
    default: return -y - z;
    }
}

double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

}  // namespace

double GradientNoise(Vec3 p, std::uint32_t seed)
{
    const std::int32_t ix = FloorToInt(p.x);
    const std::int32_t iy = FloorToInt(p.y);
    const std::int32_t iz = FloorToInt(p.z);
    const double fx = p.x - ix;
    const double fy = p.y - iy;
    const double fz = p.z - iz;
    double corner[8];
    // Bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. For example, i = 5 gives
    // the corner (ix+1, iy, iz+1). Each dot product uses the offset from that corner to p.
    for (int i = 0; i < 8; ++i) {
        const int dx = i & 1;
        const int dy = (i >> 1) & 1;
        const int dz = (i >> 2) & 1;
        corner[i] = GradientDot(LatticeHash(ix + dx, iy + dy, iz + dz, seed), fx - dx, fy - dy, fz - dz);
    }
    const double u = Fade(fx);
    const double v = Fade(fy);
    const double w = Fade(fz);
    // The pairs here differ only in bit 0, so this step interpolates along x, then y, then z. At a
    // lattice point every offset from corner 0 is zero, so the result is 0.
    const double x00 = Lerp(corner[0], corner[1], u);
    const double x10 = Lerp(corner[2], corner[3], u);
    const double x01 = Lerp(corner[4], corner[5], u);
    const double x11 = Lerp(corner[6], corner[7], u);
    return Lerp(Lerp(x00, x10, v), Lerp(x01, x11, v), w);
}

double Fbm(Vec3 p, int octaves, std::uint32_t seed, double gain)
{
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Octave o uses seed + 101*o, so each layer draws its own lattice values.
        sum += amplitude * GradientNoise(p, seed + static_cast<std::uint32_t>(octave) * 101u);
        norm += amplitude;
        // The point transform below scales x-z by sqrt(1.6² + 1.2²) = 2 and y by 2, so each octave
        // is twice as fine. The offset keeps the origin off a lattice point.
        amplitude *= gain;
        // A small rotation between octaves hides the lattice's axes.
        p = Vec3{p.x * 1.6 + p.z * 1.2, p.y * 2.0, -p.x * 1.2 + p.z * 1.6} + Vec3{17.3, 5.1, 9.7};
    }
    // Dividing by the sum of amplitudes normalises the result. With 3 octaves and gain 0.5, norm =
    // 1.75. This needs octaves ≥ 1, because norm stays 0 otherwise.
    return sum / norm * 1.6;
}

double Turbulence(Vec3 p, int octaves, std::uint32_t seed)
{
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * std::abs(GradientNoise(p, seed + static_cast<std::uint32_t>(octave) * 101u));
        norm += amplitude;
        amplitude *= 0.5;
        p = Vec3{p.x * 1.6 + p.z * 1.2, p.y * 2.0, -p.x * 1.2 + p.z * 1.6} + Vec3{17.3, 5.1, 9.7};
    }
    // Every term is non-negative, so only the upper end needs capping.
    return std::min(1.0, sum / norm * 2.0);
}

CellSample CellNoise(Vec3 p, std::uint32_t seed)
{
    const std::int32_t ix = FloorToInt(p.x);
    const std::int32_t iy = FloorToInt(p.y);
    const std::int32_t iz = FloorToInt(p.z);
    // The sentinel 1e9 exceeds any real distance, so the first feature examined always becomes the
    // nearest.
    CellSample sample{1e9, 1e9, 0};
    for (std::int32_t dz = -1; dz <= 1; ++dz)
        for (std::int32_t dy = -1; dy <= 1; ++dy)
            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                const std::int32_t cx = ix + dx;
                const std::int32_t cy = iy + dy;
                const std::int32_t cz = iz + dz;
                // Separate seeds for x, y and z make the three offsets independent. Seed + 3 is
                // kept for cellId.
                const Vec3 feature{cx + LatticeUnit(cx, cy, cz, seed), cy + LatticeUnit(cx, cy, cz, seed + 1u),
                                   cz + LatticeUnit(cx, cy, cz, seed + 2u)};
                const double distance = Length(feature - p);
                // A new nearest pushes the old nearest down to second. Otherwise the distance may
                // still beat second.
                if (distance < sample.nearest) {
                    sample.second = sample.nearest;
                    sample.nearest = distance;
                    sample.cellId = LatticeHash(cx, cy, cz, seed + 3u);
                } else if (distance < sample.second) {
                    sample.second = distance;
                }
            }
    return sample;
}

double Clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double v)
{
    // edge0 may exceed edge1 for a falling edge. For example, SmoothStep(0.75, 0.15, 0.15) gives
    // 1. The two edges must differ. SmoothStep(0, 1, 0.25) gives 0.15625.
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace raytracer
