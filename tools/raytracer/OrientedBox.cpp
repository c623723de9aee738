/*
 * Intersects an upright box turned about y. The ray is moved into the box's frame, where the box
 * is axis-aligned around the origin, and clipped against three pairs of face planes. The hit
 * normal is then turned back to world space. The bounding sphere's radius is the half-diagonal,
 * which encloses every corner at any yaw.
 */
#include "OrientedBox.h"

#include <cmath>
#include <utility>

namespace raytracer {

OrientedBox::OrientedBox(Vec3 centre, Vec3 halfSize, double yaw, const Material* material)
    : Shape(material), centre_(centre), halfSize_(halfSize), cosYaw_(std::cos(yaw)), sinYaw_(std::sin(yaw))
{
    SetBound(centre, Length(halfSize));
}

Vec3 OrientedBox::ToLocal(Vec3 v) const
{
    // This is a rotation by -yaw about y, and ToWorld is its inverse. Both preserve length, so t
    // along the local ray equals the world distance.
    return {v.x * cosYaw_ + v.z * sinYaw_, v.y, -v.x * sinYaw_ + v.z * cosYaw_};
}

Vec3 OrientedBox::ToWorld(Vec3 v) const
{
    return {v.x * cosYaw_ - v.z * sinYaw_, v.y, v.x * sinYaw_ + v.z * cosYaw_};
}

bool OrientedBox::Intersect(const Ray& ray, double tMin, double tMax, SurfacePoint& hit) const
{
    const Vec3 o = ToLocal(ray.origin - centre_);
    const Vec3 d = ToLocal(ray.direction);
    const double origin[3] = {o.x, o.y, o.z};
    const double direction[3] = {d.x, d.y, d.z};
    const double half[3] = {halfSize_.x, halfSize_.y, halfSize_.z};
    double nearT = tMin;
    double farT = tMax;
    int nearAxis = -1;
    int farAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a slab either lies between its planes for all t or misses. Skipping
        // the slab also avoids dividing by zero.
        if (std::abs(direction[axis]) < 1e-12) {
            if (std::abs(origin[axis]) > half[axis])
                return false;
            continue;
        }
        double t0 = (-half[axis] - origin[axis]) / direction[axis];
        double t1 = (half[axis] - origin[axis]) / direction[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        // nearAxis records which slab set the entry point. It stays -1 when the ray is already
        // inside every slab at tMin.
        if (t0 > nearT) {
            nearT = t0;
            nearAxis = axis;
        }
        if (t1 < farT) {
            farT = t1;
            farAxis = axis;
        }
        if (nearT > farT)
            return false;
    }
    // A ray starting inside the box leaves it through the far face.
    double t = nearT;
    int axis = nearAxis;
    // With no entry face, the exit face is used instead. It must also lie before tMax.
    if (axis < 0) {
        t = farT;
        axis = farAxis;
        if (axis < 0 || t >= tMax)
            return false;
    }
    hit.distance = t;
    hit.position = ray.At(t);
    hit.local = o + d * t;
    const double coordinate[3] = {hit.local.x, hit.local.y, hit.local.z};
    Vec3 n{};
    // A hit on the +x face has local x = +half, so the sign of the coordinate picks the face.
    const double sign = coordinate[axis] > 0.0 ? 1.0 : -1.0;
    if (axis == 0)
        n.x = sign;
    else if (axis == 1)
        n.y = sign;
    else
        n.z = sign;
    hit.localNormal = n;
    hit.normal = ToWorld(n);
    hit.material = material();
    return true;
}

}  // namespace raytracer
