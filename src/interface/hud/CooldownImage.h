#pragma once

#include "engine/scene/Component.h"

class Image;

/// One chip: counts an item's cooldown down, and frees the item when it runs out.
class CooldownImage final : public Component {
public:
    Ref<Image> cooldownImage;       // the item's icon
    Ref<Image> cooldownReduxImage;  // the sweep over it
    float maxCooldown = 0;
    float cooldown = 0;    // seconds left
    std::string callBack;  // names the flag of `Stats` to clear

    static void Describe(Schema<CooldownImage>& schema);

private:
    void OnFrame() override;

    void InvokeCallBack() const;
};
