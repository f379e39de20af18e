/*
 * Reads ranges from content and picks where a particle starts and which way it flies. Draw takes a
 * share of the arc, turns it into a direction, and adds a distance along it to a point in the box.
 */
#include "engine/particles/Emission.h"

#include "engine/content/Schema.h"

namespace {

constexpr float fullTurn = 360;

/// From -0.5 to 0.5 across the arc. A fan reaches both its edges; a ring must not, as they are one place.
float EvenShare(int index, int count, float arc) {
    // A ring of 4 gets 0, 0.25, 0.5 and 0.75. Dividing by 3 would end on 1, a full turn from the
    // first.
    if (arc >= fullTurn) return static_cast<float>(index) / static_cast<float>(count);
    // A fan of 3 gets -0.5, 0 and 0.5; a lone particle takes the middle, which also avoids
    // dividing by 0.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f : 0;
}

}  // namespace

void ReadValue(Reader& reader, const YamlNode& node, FloatRange& range) {
    if (!node.IsList()) {
        ReadValue(reader, node, range.min);
        range.max = range.min;
    } else if (ExpectCount(reader, node, 2)) {
        ReadValue(reader, node.children[0], range.min);
        ReadValue(reader, node.children[1], range.max);
        if (range.min > range.max) reader.Error(node.place, "a range gives its lower end first");
    }
}

void Burst::Describe(Schema<Burst>& schema) {
    schema.Field("time", &Burst::time);
    schema.Field("count", &Burst::count);
    schema.Field("cycles", &Burst::cycles);
    schema.Field("interval", &Burst::interval);
}

void EmitterShape::Describe(Schema<EmitterShape>& schema) {
    schema.Field("radius", &EmitterShape::radius);
    schema.Field("box", &EmitterShape::box);
    schema.Field("angle", &EmitterShape::angle);
    schema.Field("arc", &EmitterShape::arc);
    schema.Field("spread", &EmitterShape::spread);
    schema.Field("turnRate", &EmitterShape::turnRate);
}

EmitterShape::Launch EmitterShape::Draw(int index, int count, float seconds, RandomGenerator& random) const {
    const float share = spread == Spread::even ? EvenShare(index, count, arc) : random.Value() - 0.5f;
    // With angle 90, turnRate 30 and arc 60, a share of 0.5 after 2 seconds gives 90 + 60 + 30 =
    // 180 degrees.
    const Vec2 direction = Vec2::FromAngle(angle + turnRate * seconds + arc * share);
    const Vec2 inBox = box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    return {inBox + direction * radius.Draw(random), direction};
}
