/*
 * Opens the menu on its first panel and shuts it once no panel in it shows. CloseFolder only asks
 * the open panels to close; OnFrame watches them and switches the whole folder off after the last
 * one's own folder has gone inactive.
 */
#include "interface/unlocks/CabinetOpener.h"

#include "engine/content/Schema.h"
#include "interface/unlocks/LogHelper.h"

void CabinetOpener::Describe(Schema<CabinetOpener>& schema) {
    schema.Field("folder", &CabinetOpener::folder).Required();
    schema.Field("firstPanel", &CabinetOpener::firstPanel).Required();
    schema.Method("OpenFolder", &CabinetOpener::OpenFolder);
    schema.Method("CloseFolder", &CabinetOpener::CloseFolder);
}

void CabinetOpener::OpenFolder() {
    folder->SetActive(true);
    // The panel's folder has to be active by the next OnFrame, which would otherwise shut the
    // cabinet again.
    firstPanel->OpenLog();
}

void CabinetOpener::CloseFolder() {
    folder->ForEachInChildren<LogHelper>([](LogHelper& panel) {
        if (panel.isOpening) panel.CloseLog();
    });
}

void CabinetOpener::OnFrame() {
    if (!folder->IsActive()) return;
    bool shown = false;
    folder->ForEachInChildren<LogHelper>(
        [&](const LogHelper& panel) { shown = shown || panel.folder->IsActive(); });
    if (!shown) folder->SetActive(false);
}
