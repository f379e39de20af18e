#pragma once

#include "engine/physics/Collider.h"

/// A disc. Under an uneven scale it stays round and takes the larger factor.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    static void Describe(Schema<CircleCollider>& schema);

private:
    void Trace(const Pose& pose, std::vector<Convex>& pieces) const override;
};

/// A rectangle.
class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};

    static void Describe(Schema<BoxCollider>& schema);

private:
    void Trace(const Pose& pose, std::vector<Convex>& pieces) const override;
};

/// A rectangle whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    Vec2 size{0.5f, 1};

    static void Describe(Schema<CapsuleCollider>& schema);

private:
    void Trace(const Pose& pose, std::vector<Convex>& pieces) const override;
};

/// An open line through points in its object's space. With fewer than two it touches nothing.
class EdgeCollider final : public Collider {
public:
    float thickness = 0;

    static void Describe(Schema<EdgeCollider>& schema);

    std::span<const Vec2> Points() const { return points; }
    void SetPoints(std::span<const Vec2> newPoints);

private:
    void Trace(const Pose& pose, std::vector<Convex>& pieces) const override;

    std::vector<Vec2> points;
};
