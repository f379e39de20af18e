/*
 * Describes the fields that graphics share, and fills the table from which `AsGraphic` answers
 * without another cast.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Schema.h"
#include "engine/ui/Box.h"

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("material", &Graphic::material);
    schema.Field("parameters", &Graphic::parameters);
    schema.Field("catchesPointers", &Graphic::catchesPointers);
    schema.Check([](const Graphic& graphic, Problems& problems) { RequireBox(graphic, problems); });
}

GraphicTypes::Kind GraphicTypes::Find(Component& component) {
    const auto index = static_cast<size_t>(component.Type().index);
    // Types skipped over by the growth stay `Unknown`, so each is still looked up when it is first
    // met.
    if (index >= kinds.size()) kinds.resize(index + 1, Kind::Unknown);
    kinds[index] = dynamic_cast<Graphic*>(&component) ? Kind::Graphic : Kind::Other;
    return kinds[index];
}
