/*
 * Puts a stat's name on its own label once, at creation, and copies the full explanation to the
 * shared heading and description labels when the entry is chosen.
 */
#include "items/displays/StatSelector.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

void StatsSO::Describe(Schema<StatsSO>& schema) {
    schema.Field("statName", &StatsSO::statName).Required();
    schema.Field("statDescription", &StatsSO::statDescription);
    schema.Field("statloreDescription", &StatsSO::statloreDescription);
}

void StatSelector::Describe(Schema<StatSelector>& schema) {
    schema.Field("myStat", &StatSelector::myStat).Required();
    schema.Field("myName", &StatSelector::myName).Required();
    schema.Field("myHeading", &StatSelector::myHeading).Required();
    schema.Field("myDescr", &StatSelector::myDescr).Required();
    schema.Method("OnSelecte", &StatSelector::OnSelecte);
}

void StatSelector::OnCreate() {
    // A stat named "Luck" is listed as "-Luck"; the heading in OnSelecte leaves the dash out.
    myName->Print("-{}", myStat->statName);
}

void StatSelector::OnSelecte() {
    myHeading->text = myStat->statName;
    myDescr->Print("{}\n{}", myStat->statDescription, myStat->statloreDescription);
}
