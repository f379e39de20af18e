/*
 * Keeps the process-wide list of component types, which content looks up by class name, and
 * registers the sections that scenes are made of.
 */
#include "engine/scene/Register.h"

#include <deque>

#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace {

// Pointers to these elements are handed out and kept, so they must not move as more types are
// added; a deque guarantees that for additions at its end.
std::deque<ComponentType> storage;
std::vector<const ComponentType*> types;

std::string_view NameOf(const ComponentType* type) {
    return type->info->name;
}

}  // namespace

const ComponentType* AddComponentType(const ComponentType& type) {
    if (std::ranges::find(types, type.info->name, NameOf) != types.end()) {
        Log::Fatal(fmt::format("two component types are called {}", type.info->name));
    }
    ComponentType& added = storage.emplace_back(type);
    // Taken before the type joins the list, so the first gets 0. Type 64 shares its `ComponentBit`
    // with type 0.
    added.index = static_cast<int>(types.size());
    return types.emplace_back(&added);
}

std::span<const ComponentType* const> AllComponentTypes() {
    return types;
}

const ComponentType* ResolveComponentType(Reader& reader, SourcePlace place, std::string_view name) {
    if (const auto found = std::ranges::find(types, name, NameOf); found != types.end()) return *found;
    reader.UnknownName(place, "component", name, NamesOf(types, NameOf));
    return nullptr;
}

void RegisterSceneTypes() {
    RegisterSection<TagDefinition>();
    RegisterSection<LayerDefinition>();
    RegisterSection<Fragment>();
    RegisterSection<Template>();
    RegisterSection<SceneTemplate>();
}
