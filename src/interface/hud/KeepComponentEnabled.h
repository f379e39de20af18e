#pragma once

#include "engine/scene/Component.h"

class DialogueSystem;
class ItemSelection;

/// Keeps the dialogue runner and the item shop switched on, whatever switches them off.
class KeepComponentEnabled final : public Component {
public:
    Ref<DialogueSystem> component;
    Ref<ItemSelection> itemSelection;

    static void Describe(Schema<KeepComponentEnabled>& schema);

private:
    void OnFrame() override;
};
