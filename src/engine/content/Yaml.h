#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A line of a content file.
struct SourcePlace {
    const std::string* file = nullptr;  // owned by the `Content`
    int line = 0;
};

/// Something wrong with the content, and where.
struct ContentError {
    std::string file;
    int line = 0;
    std::string message;

    std::string ToString() const;
    auto operator<=>(const ContentError&) const = default;
};

/// One value of a YAML document. The entries of a map keep their file order.
struct YamlNode {
    enum class Kind { Scalar, List, Map };

    Kind kind = Kind::Scalar;
    bool quoted = false;  // a quoted or block scalar, which is text whatever it looks like
    std::string key;      // when this is an entry of a map
    std::string text;     // when this is a scalar
    std::vector<YamlNode> children;
    SourcePlace place;  // of the key, if there is one

    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    /// The bare word `none`: no asset, no object, or a removed entry.
    bool IsNone() const { return IsScalar() && !quoted && text == "none"; }

    const YamlNode* Find(std::string_view childKey) const;
    /// A scalar with other text at this node's place, for reading keys and parts of a text as values.
    YamlNode WithText(std::string_view newText) const;
    /// The place of a row, counted from 0, of a `|` block.
    SourcePlace PlaceOfRow(int row) const { return {place.file, place.line + 1 + row}; }
};

/// Parses one document, adding syntax errors and duplicate keys to `errors`. An empty or broken
/// document gives an empty map.
YamlNode ParseYaml(std::string_view text, const std::string& file, std::vector<ContentError>& errors);
