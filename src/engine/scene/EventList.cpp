/*
 * Turns calls written in content into targets, methods and boxed arguments, and later performs
 * them. Reading takes the text apart, finds the object, then the component and its method, and
 * last reads the argument as the type the method takes. A call whose target or method cannot be
 * found, or whose argument count is wrong, is reported and left out, while the others in the list
 * stay. Once an object has been copied, remapping points the calls of the copy at the copied
 * objects.
 */
#include "engine/scene/EventList.h"

#include "engine/content/Schema.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ObjectNames.h"

namespace {

/// Takes everything up to the separator off the front of `text`; nothing when there is no separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // With ':' and `hint:SetActive`, this returns `hint` and leaves `SetActive` in `text`. Without
    // a separator `text` stays whole, which is how a part that was left out comes out empty.
    const size_t end = text.find(separator);
    if (end == std::string_view::npos) return {};
    return std::exchange(text, text.substr(end + 1)).substr(0, end);
}

YamlNode ParseArgument(const YamlNode& call, std::string_view text) {
    // An argument that is no list stays a scalar, with the text between the parentheses in place
    // of the whole call.
    if (!text.starts_with('[')) return call.WithText(text);
    std::vector<ContentError> ignored;  // what does not parse is not a list, which the method's type reports
    YamlNode list = ParseYaml(text, *call.place.file, ignored);
    // The parser saw only the argument's text, so the list and its items take the place of the
    // whole call for errors to point at.
    list.place = call.place;
    for (YamlNode& item : list.children) item.place = call.place;
    return list;
}

// With a type, the object must have a component of it. Without one, exactly one component has to
// own the method: none or several is an error, and null is returned.
Component* ResolveComponent(Reader& reader, SourcePlace place, const SceneObject& object,
                            const CallText& text) {
    if (!text.type.empty()) {
        const ComponentType* type = ResolveComponentType(reader, place, text.type);
        // A null type has been reported already, so only its absence from the object is reported
        // here.
        Component* component = type ? object.Get(*type) : nullptr;
        if (type && !component) reader.Error(place, "'{}' has no {}", object.name, text.type);
        return component;
    }
    std::vector<Component*> owners;
    std::vector<std::string_view> methods;
    for (const auto& component : object.Components()) {
        for (const MethodInfo& method : component->Type().info->methods) {
            // Every method name is gathered, not just the matches, to go into the report of an
            // unknown name.
            methods.push_back(method.name);
            if (method.name == text.method) owners.push_back(component.get());
        }
    }
    if (owners.empty()) reader.UnknownName(place, "method", text.method, methods);
    if (owners.size() > 1) reader.Error(place, "several components have '{}': say which", text.method);
    return owners.size() == 1 ? owners.front() : nullptr;
}

}  // namespace

// Splits `shop:ItemSelection.HighlightNewItem(1)` into `shop`, `ItemSelection`, `HighlightNewItem`
// and the argument `1`. The argument has to come off first, because it may hold separators itself:
// the '.' in `SetSpeed(1.5)` would otherwise end a type name.
std::optional<CallText> CallText::Parse(Reader& reader, const YamlNode& node) {
    if (!reader.Expect(node, YamlNode::Kind::Scalar)) return std::nullopt;
    CallText call;
    std::string_view text = node.text;
    if (const size_t open = text.find('('); open != std::string_view::npos) {
        // YAML ends an unquoted item of a bracketed list at a comma, so `[A.B(1, 2)]` arrives as
        // the two items `A.B(1` and `2)`.
        if (!text.ends_with(')')) {
            reader.Error(node.place, "'{}' lacks its ')'; a call with a comma needs quotes", text);
            return std::nullopt;
        }
        // The 2 stands for both parentheses: `F(12)` has `open` 1 and size 5, which gives a length
        // of 2. Empty parentheses count as no argument.
        const std::string_view argument = text.substr(open + 1, text.size() - open - 2);
        if (!argument.empty()) call.argument = ParseArgument(node, argument);
        text = text.substr(0, open);
    }
    call.object = TakeUntil(text, ':');
    call.type = TakeUntil(text, '.');
    call.method = text;
    return call;
}

void EventList::Invoke() const {
    // NOLINTNEXTLINE(modernize-loop-convert): a call may change the list that holds it
    for (size_t i = 0; i < calls.size(); ++i) {
        // The call below may reallocate `calls`, so this reference must not be used after it.
        const Call& call = calls[i];
        Referable* target = call.target.Get();
        if (!target) continue;
        const void* argument = call.argument.data.get();
        // Without a method the kind of target decides: an object gets `SetActive`, a component
        // `SetEnabled`. Both read the argument as a `bool`, which `ReadCall` ensures by asking for
        // that type whenever it leaves `method` null.
        if (call.method) {
            call.method->call(static_cast<Component&>(*target), argument);
        } else if (auto* object = dynamic_cast<SceneObject*>(target)) {
            object->SetActive(*static_cast<const bool*>(argument));
        } else {
            static_cast<Component*>(target)->SetEnabled(*static_cast<const bool*>(argument));
        }
    }
}

std::optional<EventList::Call> EventList::ReadCall(Reader& reader, const YamlNode& node) {
    const std::optional<CallText> text = CallText::Parse(reader, node);
    SceneObject* object =
        text ? ResolveObject(reader, node.place, text->object.empty() ? "self" : text->object) : nullptr;
    if (!object) return std::nullopt;

    // Starts out as `SetActive` on the object itself, with a `bool` argument; the branch below
    // replaces whatever differs.
    Call call{.target = object};
    const ValueType* argumentType = &valueTypeOf<bool>;
    // Only a bare `SetActive` goes to the object. With a type in front, it is looked up among that
    // component's methods like other names.
    if (!text->type.empty() || text->method != "SetActive") {
        Component* component = ResolveComponent(reader, node.place, *object, *text);
        if (!component) return std::nullopt;
        call.target = component;
        if (text->method != "SetEnabled") {
            call.method = component->Type().info->ResolveMethod(reader, node.place, text->method);
            if (!call.method) return std::nullopt;
            argumentType = call.method->argument;
        }
    }

    // Either both exist or neither does, so the argument can be read below without another test.
    // `SetActive` without parentheses fails here, as it takes one.
    if (text->argument.has_value() != (argumentType != nullptr)) {
        reader.Error(node.place, "'{}' takes {} argument", text->method, argumentType ? "one" : "no");
        return std::nullopt;
    }
    if (argumentType) call.argument = BoxedValue::Read(reader, *text->argument, *argumentType);
    return call;
}

void ReadValue(Reader& reader, const YamlNode& node, EventList& list) {
    list.calls.clear();
    if (node.IsNone()) return;
    // A single call is read as a list of one.
    for (const YamlNode& item : node.IsList() ? std::span(node.children) : std::span(&node, 1)) {
        if (std::optional<EventList::Call> call = EventList::ReadCall(reader, item))
            list.calls.push_back(*call);
    }
}

void RemapValue(EventList& list, const RefMap& copies) {
    for (EventList::Call& call : list.calls) {
        RemapValue(call.target, copies);
        const ValueType* type = call.argument.type;
        if (!type || !type->remap) continue;
        // Copies of a list share their arguments, so one that names an object needs its own.
        const std::shared_ptr<void> shared = std::exchange(call.argument.data, type->create());
        // The fresh value must be filled before it is remapped. Remapping the shared one instead
        // would redirect the original's argument to the copy's objects.
        type->assign(call.argument.data.get(), shared.get());
        type->remap(call.argument.data.get(), copies);
    }
}
