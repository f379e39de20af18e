#pragma once

#include <span>
#include <string>
#include <string_view>

/// The one JSON object that a command prints as its last line.
class Report {
public:
    Report& Number(std::string_view key, double value);
    Report& Flag(std::string_view key, bool value);
    Report& Text(std::string_view key, std::string_view value);
    Report& List(std::string_view key, std::span<const std::string> values);
    Report& Numbers(std::string_view key, std::span<const double> values);

    /// Prints it, and gives the program's exit code.
    [[nodiscard]] int Finish(bool passed) const;

private:
    Report& Add(std::string_view key, std::string_view json);

    std::string members;
};
