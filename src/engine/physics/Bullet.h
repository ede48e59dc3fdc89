#pragma once

#include "engine/core/Math.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btTransform;
class btTriangleMesh;
class btVector3;
struct btDbvt;
struct btDbvtNode;

/// What this folder's inner classes need to know of Bullet, and the way between its maths and ours.
namespace engine {

struct Pose {
    Vec3 position;
    Quat rotation;

    /// `local`, which is relative to this pose, in the space that this pose is in.
    Pose operator*(const Pose& local) const;
    Pose Inverse() const;
    bool operator==(const Pose&) const = default;
};

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(const Pose& pose);
Vec3 FromBullet(const btVector3& vector);
Pose FromBullet(const btTransform& transform);

}  // namespace engine
