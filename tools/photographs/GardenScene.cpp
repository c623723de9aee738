/*
 * Builds the garden scene for the stereo photographs and the camera that views it. Materials are
 * registered first, each an albedo function with gloss and shininess, and their pointers are given
 * to shapes that Add constructs and hands to the scene. Shapes are placed with y up and z growing
 * away from the camera: terrace props and a pergola first, then a lawn with a lamp, trees and
 * hedges. Beyond those come a lighthouse, a balloon, farmland and mountains kilometres away.
 */
#include "GardenScene.h"

#include "Ellipsoid.h"
#include "GardenTextures.h"
#include "GroundPlane.h"
#include "Noise.h"
#include "OrientedBox.h"
#include "VerticalCone.h"
#include "VerticalCylinder.h"

#include <cmath>
#include <numbers>

namespace photographs {

using namespace raytracer;

namespace {

// The ground material and the garden wall share this value. The wall spans z 7.5 to 7.8, so its
// front face sits on the line where slabs turn to lawn.
constexpr double TerraceEnd = 7.5;  // metres from the camera; lawn beyond

double Degrees(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

const Material* Matte(Scene& scene, Vec3 (*albedo)(const SurfacePoint&), double gloss = 0.0, double shininess = 32.0)
{
    return scene.AddMaterial(Material{albedo, gloss, shininess});
}

// Forwards the constructor arguments to ShapeType and passes ownership of the new shape to the
// scene.
template <typename ShapeType, typename... Args>
void Add(Scene& scene, Args&&... args)
{
    scene.Add(std::make_unique<ShapeType>(std::forward<Args>(args)...));
}

// A trunk under a crown of overlapping leafy balls, placed by `seed`.
void AddTree(Scene& scene, Vec3 base, double trunkHeight, double crown, const Material* bark,
             const Material* leaves, std::uint32_t seed)
{
    // The trunk reaches half a crown into the foliage. The central ball's bottom is at trunkHeight
    // - 0.15 crown, so the trunk's top is hidden inside the leaves.
    Add<VerticalCylinder>(scene, base, crown * 0.14, trunkHeight + crown * 0.5, bark);
    const Vec3 top = base + Vec3{0.0, trunkHeight + crown * 0.7, 0.0};
    Add<Ellipsoid>(scene, top, Vec3{crown, crown * 0.85, crown}, leaves);
    for (std::int32_t i = 0; i < 6; ++i) {
        // The six outer balls are spaced about 60 degrees apart, and each angle is nudged by a
        // seeded lattice value.
        const double angle = 2.0 * std::numbers::pi * (i + LatticeUnit(i, 0, 0, seed)) / 6.0;
        const double lift = (LatticeUnit(i, 1, 0, seed) - 0.4) * crown * 0.8;
        const double size = crown * (0.5 + 0.25 * LatticeUnit(i, 2, 0, seed));
        // The outer balls sit on a ring of 0.75 crown around the centre.
        const Vec3 offset{std::cos(angle) * crown * 0.75, lift, std::sin(angle) * crown * 0.75};
        Add<Ellipsoid>(scene, top + offset, Vec3{size, size * 0.85, size}, leaves);
    }
}

Vec3 TerraceOrLawn(const SurfacePoint& point)
{
    // The world z, not the local one, is tested, so the switch lies at a fixed distance from the
    // camera.
    return point.position.z < TerraceEnd ? TerraceSlabs(point) : Lawn(point);
}

Vec3 LanternGlass(const SurfacePoint&)
{
    return Rgb(250, 240, 200);
}

Vec3 Rope(const SurfacePoint& point)
{
    // The sine gives bands along the rope with a period of about 0.021 m.
    return Rgb(120, 100, 70) * (0.8 + 0.2 * std::sin(point.local.y * 300.0));
}

}  // namespace

StereoCamera GardenCamera(int width, int height)
{
    StereoCamera camera;
    camera.centre = {0.0, 1.45, 0.0};
    camera.pitch = Degrees(7.0);
    // A horizontal field of view of 45 degrees, whatever the picture size.
    camera.focalPixels = width * 0.5 / std::tan(Degrees(22.5));
    camera.baseline = 0.065;
    camera.width = width;
    camera.height = height;
    return camera;
}

std::unique_ptr<Scene> BuildGardenScene()
{
    Lighting lighting;
    lighting.sunDirection = Normalize(Vec3{-0.55, 0.72, -0.42});
    lighting.sunAngularRadius = 0.012;
    lighting.sunRadiance = Vec3{1.75, 1.66, 1.5};
    lighting.skyRadiance = Vec3{0.46, 0.52, 0.66};
    lighting.groundBounce = Vec3{0.14, 0.12, 0.09};
    lighting.ambientOcclusionRange = 0.9;
    lighting.hazeDistance = 5000.0;
    auto scene = std::make_unique<Scene>(lighting);
    Scene& world = *scene;

    const Material* ground = Matte(world, TerraceOrLawn);
    const Material* bricks = Matte(world, Brickwork);
    const Material* beam = Matte(world, WoodBeam, 0.05, 20.0);
    const Material* crate = Matte(world, CratePlanks);
    const Material* blueCrate = Matte(world, BlueCrate);
    const Material* checker = Matte(world, CheckerBall, 0.35, 60.0);
    const Material* marble = Matte(world, Marble, 0.5, 80.0);
    const Material* pot = Matte(world, Terracotta);
    const Material* leaves = Matte(world, Foliage);
    const Material* darkLeaves = Matte(world, DarkFoliage);
    const Material* bark = Matte(world, Bark);
    const Material* table = Matte(world, TableTop, 0.1, 30.0);
    const Material* iron = Matte(world, PaintedIron, 0.15, 40.0);
    const Material* beachBall = Matte(world, BeachBall, 0.3, 50.0);
    const Material* orange = Matte(world, Orange, 0.2, 30.0);
    const Material* apple = Matte(world, Apple, 0.4, 60.0);
    const Material* fields = Matte(world, Fields);
    const Material* mountain = Matte(world, Mountain);
    const Material* lighthouse = Matte(world, LighthouseBands);
    const Material* balloon = Matte(world, BalloonGores, 0.1, 20.0);
    const Material* wicker = Matte(world, Wicker);
    const Material* glass = Matte(world, LanternGlass, 0.6, 90.0);
    const Material* rope = Matte(world, Rope);

    Add<GroundPlane>(world, ground);

    // The pergola framing the view: a brick pillar, a beam and rafters.
    Add<OrientedBox>(world, Vec3{-1.12, 1.24, 3.1}, Vec3{0.2, 1.24, 0.2}, 0.0, bricks);
    // The pillar's top is at 2.48 and the beam spans 2.30 to 2.48, so the two are flush. The
    // rafters at 2.48 to 2.62 rest on both.
    Add<OrientedBox>(world, Vec3{0.3, 2.39, 3.1}, Vec3{1.9, 0.09, 0.07}, 0.0, beam);
    for (const double x : {-0.62, 0.28, 1.18})
        Add<OrientedBox>(world, Vec3{x, 2.55, 3.5}, Vec3{0.05, 0.07, 0.95}, Degrees(90.0), beam);
    // A hanging basket of flowers under the beam.
    Add<VerticalCylinder>(world, Vec3{0.45, 2.0, 3.1}, 0.006, 0.3, rope);
    Add<Ellipsoid>(world, Vec3{0.45, 1.92, 3.1}, Vec3{0.2, 0.15, 0.2}, leaves);
    Add<VerticalCylinder>(world, Vec3{0.45, 1.72, 3.1}, 0.13, 0.12, wicker);

    // On the terrace, near: a crate with a ball on it, a potted shrub.
    Add<OrientedBox>(world, Vec3{0.62, 0.25, 2.55}, Vec3{0.25, 0.25, 0.25}, Degrees(20.0), crate);
    // The ball's bottom at 0.5 rests on the crate's top.
    Add<Ellipsoid>(world, Vec3{0.6, 0.655, 2.55}, 0.155, checker);
    Add<VerticalCylinder>(world, Vec3{-0.55, 0.0, 2.45}, 0.2, 0.36, pot);
    // The shrub's lower half starts at 0.3, inside the pot whose rim is at 0.36.
    Add<Ellipsoid>(world, Vec3{-0.55, 0.6, 2.45}, Vec3{0.3, 0.3, 0.28}, darkLeaves);

    // Further along the terrace.
    Add<Ellipsoid>(world, Vec3{0.02, 0.3, 4.3}, 0.3, marble);
    Add<VerticalCylinder>(world, Vec3{1.0, 0.0, 5.6}, 0.25, 0.03, iron);
    // Foot, stem and top are stacked: the stem ends at 0.72, and the top surface is at 0.76.
    Add<VerticalCylinder>(world, Vec3{1.0, 0.0, 5.6}, 0.04, 0.72, iron);
    Add<VerticalCylinder>(world, Vec3{1.0, 0.72, 5.6}, 0.55, 0.04, table);
    // The orange and the first apple touch the table top at 0.76.
    Add<Ellipsoid>(world, Vec3{0.85, 0.81, 5.5}, 0.05, orange);
    Add<Ellipsoid>(world, Vec3{1.1, 0.81, 5.7}, 0.05, apple);
    Add<Ellipsoid>(world, Vec3{0.97, 0.81, 5.38}, 0.045, apple);
    // Its centre height equals its radius, so the ball rests on the ground.
    Add<Ellipsoid>(world, Vec3{-1.35, 0.28, 5.3}, 0.28, beachBall);
    Add<OrientedBox>(world, Vec3{2.05, 0.3, 6.6}, Vec3{0.3, 0.3, 0.3}, Degrees(-17.0), blueCrate);
    // The small crate's bottom at 0.6 sits on the blue crate's top.
    Add<OrientedBox>(world, Vec3{2.1, 0.8, 6.55}, Vec3{0.2, 0.2, 0.2}, Degrees(12.0), crate);

    // The garden wall where the terrace ends, open on the right.
    Add<OrientedBox>(world, Vec3{-1.8, 0.375, TerraceEnd + 0.15}, Vec3{2.7, 0.375, 0.15}, 0.0, bricks);
    Add<OrientedBox>(world, Vec3{0.9, 0.55, TerraceEnd + 0.15}, Vec3{0.18, 0.55, 0.18}, 0.0, bricks);
    // A lamp post on the lawn.
    Add<VerticalCylinder>(world, Vec3{-0.5, 0.0, 8.4}, 0.05, 3.0, iron);
    Add<VerticalCylinder>(world, Vec3{-0.5, 0.0, 8.4}, 0.12, 0.3, iron);
    // The glass spans 2.99 to 3.31, just above the 3 m post, with the cap placed at 3.26.
    Add<Ellipsoid>(world, Vec3{-0.5, 3.15, 8.4}, 0.16, glass);
    Add<VerticalCone>(world, Vec3{-0.5, 3.26, 8.4}, 0.2, 0.16, iron);

    // Trees in the garden and beyond.
    AddTree(world, {2.4, 0.0, 9.6}, 2.6, 1.25, bark, leaves, 101u);
    AddTree(world, {-3.3, 0.0, 13.0}, 3.0, 1.7, bark, darkLeaves, 102u);
    AddTree(world, {-6.5, 0.0, 24.0}, 3.5, 2.0, bark, leaves, 103u);
    AddTree(world, {6.0, 0.0, 28.0}, 3.2, 2.2, bark, darkLeaves, 104u);
    AddTree(world, {10.0, 0.0, 21.0}, 2.8, 1.8, bark, leaves, 105u);
    AddTree(world, {-13.0, 0.0, 36.0}, 4.0, 2.6, bark, darkLeaves, 106u);
    AddTree(world, {1.2, 0.0, 48.0}, 4.0, 2.8, bark, leaves, 107u);
    // Hedges, with a gap to look through.
    Add<Ellipsoid>(world, Vec3{-6.0, 0.5, 17.0}, Vec3{4.6, 0.9, 0.7}, darkLeaves);
    Add<Ellipsoid>(world, Vec3{6.5, 0.5, 17.5}, Vec3{4.6, 0.9, 0.7}, darkLeaves);

    // A lighthouse on the far shore.
    const Vec3 tower{-9.0, 0.0, 62.0};
    // The tower, gallery, lantern and cap are stacked at 18, 18.35 and 20.15 so each starts where
    // the last ends.
    Add<VerticalCylinder>(world, tower, 1.6, 18.0, lighthouse);
    Add<VerticalCylinder>(world, tower + Vec3{0.0, 18.0, 0.0}, 2.1, 0.35, iron);
    Add<VerticalCylinder>(world, tower + Vec3{0.0, 18.35, 0.0}, 1.0, 1.8, glass);
    Add<VerticalCone>(world, tower + Vec3{0.0, 20.15, 0.0}, 1.3, 1.5, iron);

    // A hot-air balloon drifting over the fields.
    Add<Ellipsoid>(world, Vec3{1.4, 9.6, 36.0}, Vec3{2.6, 3.0, 2.6}, balloon);
    // The basket's top is at 5.95 and the balloon's bottom at 6.6.
    Add<OrientedBox>(world, Vec3{1.4, 5.55, 36.0}, Vec3{0.5, 0.4, 0.5}, Degrees(30.0), wicker);

    // Rolling farmland.
    Add<Ellipsoid>(world, Vec3{-70.0, -110.0, 320.0}, Vec3{300.0, 150.0, 180.0}, fields);
    Add<Ellipsoid>(world, Vec3{220.0, -160.0, 420.0}, Vec3{320.0, 210.0, 220.0}, fields);
    Add<Ellipsoid>(world, Vec3{20.0, -60.0, 200.0}, Vec3{160.0, 75.0, 90.0}, fields);

    // Mountains on the horizon.
    Add<VerticalCone>(world, Vec3{-900.0, 0.0, 4300.0}, 1500.0, 760.0, mountain);
    Add<VerticalCone>(world, Vec3{400.0, 0.0, 4800.0}, 1700.0, 880.0, mountain);
    Add<VerticalCone>(world, Vec3{1700.0, 0.0, 4100.0}, 1300.0, 640.0, mountain);
    Add<VerticalCone>(world, Vec3{-2300.0, 0.0, 4600.0}, 1400.0, 700.0, mountain);
    return scene;
}

}  // namespace photographs
