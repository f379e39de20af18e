#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class Label;

/// A stat's entry in the glossary.
struct StatsSO final : Record {
    std::string statName;
    std::string statDescription;
    std::string statloreDescription;

    static void Describe(Schema<StatsSO>& schema);
};

/// A stat's name on the stat sheet, which explains the stat when it is chosen.
class StatSelector final : public Component {
public:
    const StatsSO* myStat = nullptr;
    Ref<Label> myName;
    Ref<Label> myHeading;  // this and the description are shared by all the entries
    Ref<Label> myDescr;

    static void Describe(Schema<StatSelector>& schema);

    void OnSelecte();

private:
    void OnCreate() override;
};
