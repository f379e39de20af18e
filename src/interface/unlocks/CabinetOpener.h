#pragma once

#include "engine/scene/Component.h"

class LogHelper;

/// The cabinet on the gallery: its menu of logs, deeds and tallies, opened from its dialogue.
class CabinetOpener final : public Component {
public:
    static inline Ref<CabinetOpener> instance;

    Ref<SceneObject> folder;    // the whole menu
    Ref<LogHelper> firstPanel;  // what it opens on

    static void Describe(Schema<CabinetOpener>& schema);

    void OpenFolder();
    /// Every open panel fades out, and then the cabinet shuts.
    void CloseFolder();

private:
    void OnCreate() override { instance = this; }
    /// Once its last panel has faded out, the cabinet shuts.
    void OnFrame() override;
};
