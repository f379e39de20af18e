#pragma once

#include "engine/scene/Component.h"

/// Shows an object only while a saved counter is below a value: someone who leaves once something is done.
class PlayerPrefsActivator final : public Component {
public:
    std::string pref;
    int valueToDeactivate = 1;
    Ref<SceneObject> objectToDeactivate;

    static void Describe(Schema<PlayerPrefsActivator>& schema);

    void Check();

private:
    void OnCreate() override { Check(); }
};
