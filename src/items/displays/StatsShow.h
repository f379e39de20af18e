#pragma once

#include "engine/scene/Component.h"

class Label;

/// The values of the stat sheet, a line each, coloured by how they stand against their defaults.
class StatsShow final : public Component {
public:
    Ref<Label> text;  // the left column
    Ref<Label> secondBlock;
    Ref<SceneObject> box;

    static void Describe(Schema<StatsShow>& schema);

    void ShowBox(bool show);

private:
    void OnLateFrame() override;
};
