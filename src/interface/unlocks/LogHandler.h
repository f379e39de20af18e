#pragma once

#include "engine/scene/Component.h"

class Label;

/// A cell of the cabinet that stands for one log, and puts its text in the reader when chosen.
class LogHandler final : public Component {
public:
    Ref<Label> text;   // the reader; a deed's cell has none
    Ref<Label> title;  // the reader's heading: the log's name once it is found
    std::string logText;
    std::string logTextLocked = "<color=red>You have not found this log yet.</color>";
    Ref<SceneObject> outline;

    static void Describe(Schema<LogHandler>& schema);

    void ShowUnlocked();
    void ShowLocked();
    /// This cell's outline, and no other's.
    void HighlightMe();
};
