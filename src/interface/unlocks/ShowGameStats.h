#pragma once

#include "engine/scene/Component.h"

class Label;

/// The cabinet's tally: every counter of the save, by a name a player can read.
class ShowGameStats final : public Component {
public:
    std::vector<std::string> playerPrefs;
    std::vector<std::string> prefReferenceName;  // in the same order
    Ref<Label> text;
    Ref<Label> values;  // or none, when each value follows its name in `text`

    static void Describe(Schema<ShowGameStats>& schema);

private:
    void OnEnable() override;
};
