/*
 * Composes and inverts poses, and converts vectors and poses to Bullet's types and back.
 */
#include "engine/physics/Bullet.h"

#include <LinearMath/btTransform.h>

namespace engine {

Pose Pose::operator*(const Pose& local) const {
    return {position + rotation * local.position, rotation * local.rotation};
}

// Undoes the translation first and then the rotation, hence the turned, negated position.
Pose Pose::Inverse() const {
    const Quat back = glm::inverse(rotation);
    return {back * -position, back};
}

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    // Bullet's constructor takes w last, while Quat takes it first.
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine
