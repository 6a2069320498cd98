#pragma once

namespace rt::motion {

// Where editor-drawn motion puts a child on one frame. A 3D pose also uses z and the three
// rotations; a 2D pose uses rotation.
struct Pose {
    double x = 0, y = 0, z = 0;
    double scaleX = 1, scaleY = 1, scaleZ = 1;
    double rotation = 0;
    double rotationX = 0, rotationY = 0, rotationZ = 0;
    double alpha = 1;
    friend bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace rt::motion
