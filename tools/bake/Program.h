#pragma once

#include <string>
#include <vector>

/// Runs a program from the PATH, without a shell, and gives all that it printed.
/// Throws a `BakeError` with that text when it fails.
std::string RunProgram(const std::vector<std::string>& arguments);
