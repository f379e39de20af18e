#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// Shows which build this is: its version and the day it was made.
class BuildInfoDisplay final : public Component {
public:
    Ref<Label> text;

    static void Describe(Schema<BuildInfoDisplay>& schema);

    /// The day that the build wrote beside the content, or "Unknown".
    static std::string GetBuildDateFromFile();

private:
    void OnFirstFrame() override;
};
