/*
 * Keeps the one interface object that other code finds through `Current`, and from it lays out the
 * canvases; the interface's content sections and component types are registered here too. The
 * constructor sets the shared pointer and the destructor clears it, so text can be set only
 * between the two, because `Label` reaches its typesetter this way.
 */
#include "engine/ui/InterfaceSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/text/Font.h"

namespace {

InterfaceSystem* current = nullptr;

}  // namespace

InterfaceSystem::InterfaceSystem(const Content& content) : typesetter(content) {
    current = this;
}

InterfaceSystem::~InterfaceSystem() {
    current = nullptr;
}

InterfaceSystem& InterfaceSystem::Current() {
    if (!current) Log::Fatal("the interface needs a running engine");
    return *current;
}

void InterfaceSystem::LayOut() {
    for (Canvas& canvas : FindAll<Canvas>()) canvas.LayOut();
}

void RegisterInterfaceTypes() {
    RegisterSection<Font>({Font::defaultName});
    RegisterSection<TextIcon>();
    RegisterSection<TextColor>();
    RegisterComponents<Canvas, Box, Layout, Image, TextureView, Label, FadeGroup, Outline, ScrollView>();
}
