#pragma once

#include <string>
#include <string_view>

/// A named thing that content defines once and many share: a sprite, a clip, a record, a template.
/// Fields hold assets as `const T*`, which stay valid for as long as the `Content` does.
///
/// Each kind names the top-level key it is listed under: `static constexpr std::string_view section`.
/// A kind that is used without being named anywhere also sets `static constexpr bool alwaysUsed`; where only
/// some are, `RegisterSection` takes their names.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    std::string name;
    int index = 0;  // counts from 0 within its section, for tables kept beside the assets
};

/// An asset of the game's own data, such as an enemy kind or a gun. Its `type` key names its class.
class Record : public Asset {
public:
    static constexpr std::string_view section = "records";

    std::string_view type;
};
