#pragma once

#include <optional>

#include "engine/content/ValueType.h"
#include "engine/content/Yaml.h"
#include "engine/scene/Component.h"

struct MethodInfo;

/// A call as content writes it, `[object:]Type.Method[(argument)]`, taken apart.
struct CallText {
    std::string_view object;  // empty when left out
    std::string_view type;    // empty when left out
    std::string_view method;
    std::optional<YamlNode> argument;

    /// The views point into `node`. Nothing after an error.
    static std::optional<CallText> Parse(Reader& reader, const YamlNode& node);
};

/// Calls wired in content, such as what a button does: one call, or a list of them.
///
///     thisCallBack: [shop:ItemSelection.HighlightNewItem(1), hint:SetActive(false)]
///
/// Without `object:` the call goes to the object that holds the list. `Type.` may be left out when only one
/// of the object's components has the method. Every object has `SetActive`, every component `SetEnabled`.
class EventList {
public:
    /// Calls whose target has been destroyed are skipped.
    void Invoke() const;
    bool empty() const { return calls.empty(); }

private:
    friend void ReadValue(Reader& reader, const YamlNode& node, EventList& list);
    friend void RemapValue(EventList& list, const RefMap& copies);

    struct Call {
        Ref<Referable> target;
        const MethodInfo* method = nullptr;  // null for `SetActive` and `SetEnabled`
        BoxedValue argument;
    };

    static std::optional<Call> ReadCall(Reader& reader, const YamlNode& node);

    std::vector<Call> calls;
};
