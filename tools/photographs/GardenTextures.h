#pragma once

#include "SurfacePoint.h"
#include "Vec3.h"

// Surface colours of the garden scene. Each is a solid texture: a function of
// the surface point alone, in the object's own frame or in the world.
namespace photographs {

using raytracer::SurfacePoint;
using raytracer::Vec3;

// Stone and brick (StoneTextures.cpp).
Vec3 TerraceSlabs(const SurfacePoint& point);
Vec3 Brickwork(const SurfacePoint& point);
Vec3 Marble(const SurfacePoint& point);
Vec3 Terracotta(const SurfacePoint& point);

// Plants (PlantTextures.cpp).
Vec3 Lawn(const SurfacePoint& point);
Vec3 Foliage(const SurfacePoint& point);
Vec3 DarkFoliage(const SurfacePoint& point);
Vec3 Bark(const SurfacePoint& point);

// Made things (CraftTextures.cpp).
Vec3 WoodBeam(const SurfacePoint& point);
Vec3 CratePlanks(const SurfacePoint& point);
Vec3 TableTop(const SurfacePoint& point);
Vec3 CheckerBall(const SurfacePoint& point);
Vec3 BeachBall(const SurfacePoint& point);
Vec3 PaintedIron(const SurfacePoint& point);
Vec3 BlueCrate(const SurfacePoint& point);
Vec3 Orange(const SurfacePoint& point);
Vec3 Apple(const SurfacePoint& point);

// Far away (LandscapeTextures.cpp).
Vec3 Fields(const SurfacePoint& point);
Vec3 Mountain(const SurfacePoint& point);
Vec3 LighthouseBands(const SurfacePoint& point);
Vec3 BalloonGores(const SurfacePoint& point);
Vec3 Wicker(const SurfacePoint& point);

// The two coordinates across the face of a box that `point` lies on.
void FaceCoordinates(const SurfacePoint& point, double& u, double& v);

}  // namespace photographs
