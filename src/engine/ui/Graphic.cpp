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
