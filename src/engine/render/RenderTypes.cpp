#include "engine/render/RenderTypes.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"

void RegisterRenderTypes() {
    RegisterSection<Sprite>();
}
