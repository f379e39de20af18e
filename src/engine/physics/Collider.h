#pragma once

#include "engine/scene/Component.h"

class Body;
struct Convex;
struct SolidState;

/// A shape that follows its object's place, scale and mirroring: solid, or a trigger that only reports
/// contacts.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;  // 0 on either of two solids lets them slide freely
    float bounciness = 0;   // the greater of the two counts

    Collider();
    ~Collider() override;

    static void Describe(Schema<Collider>& schema);

    /// The nearest running body on this object or above it, or null.
    Body* AttachedBody() const;

    Rect Bounds() const;
    /// The nearest point of its outline, also from inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool OverlapsCircle(Vec2 centre, float radius) const;

protected:
    /// Corners in the collider's own space, with the inside on the left.
    using Loop = std::vector<Vec2>;

    /// Appends the pieces that it is made of when its object has this pose.
    virtual void Trace(const Pose& pose, std::vector<Convex>& pieces) const = 0;
    /// For a shape whose pieces lie side by side: its outline without the seams.
    virtual std::span<const Loop> Outline() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class ColliderIndex;
    friend class LayerShapes;
    friend class Solids;
    friend class TriggerContacts;

    std::span<const Convex> Pieces() const;

    uint32_t serial = 0;  // counts up as colliders first run; orders contacts and the results of queries
    int place = -1;       // in its layer's list, while it runs
    Layer filedLayer;
    mutable bool isBodyKnown = false;
    int firstContact = -1;
    uint32_t contactPass = 0;  // the pass that `firstContact` belongs to
    std::unique_ptr<SolidState> solid;
    // The last answer of `AttachedBody`, good while no body starts or stops and no object changes parent.
    // Thousands of bullets carry this, so it is packed to keep a circle to the size of two cache lines.
    mutable Body* attachedBody = nullptr;
    mutable uint32_t bodyFoundAt = 0;
};
