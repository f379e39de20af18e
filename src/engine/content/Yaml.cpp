/*
 * Builds a `YamlNode` tree by recursive descent over libyaml's event stream. One event is current
 * at a time: a value is parsed from its first event and leaves its last one current, so the caller
 * advances before parsing more. A syntax error stops all further events and discards the document,
 * while a duplicate key is only reported.
 */
#include "engine/content/Yaml.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>

namespace {

/// Builds nodes from libyaml's events, and stops at the first syntax error.
class Parser {
public:
    Parser(std::string_view text, const std::string& file, std::vector<ContentError>& errors)
        : file(file), errors(errors) {
        yaml_parser_initialize(&parser);
        // An empty view may hold a null pointer, which libyaml asserts against.
        const char* bytes = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(bytes), text.size());
    }

    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    YamlNode ParseDocument() {
        YamlNode root{.kind = YamlNode::Kind::Map};
        // Passes the stream's start, then the document's start, to reach the root's first event.
        // Empty text has no document, so the second step meets the end of the stream and the empty
        // map is returned without an error.
        if (!Next() || !Next() || event.type != YAML_DOCUMENT_START_EVENT || !Next()) return root;
        YamlNode parsed = ParseValue(0);
        if (Next() && Next() && event.type != YAML_STREAM_END_EVENT)
            Fail(Line(), "a file holds one document");
        return failed ? root : parsed;
    }

private:
    static constexpr int deepest = 64;

    bool Next() {
        if (failed) return false;
        // Frees the last event, so its text must be copied out before advancing.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            Fail(static_cast<int>(parser.problem_mark.line) + 1,
                 parser.problem ? parser.problem : "not YAML");
        }
        return !failed;
    }

    YamlNode ParseValue(int depth) {
        YamlNode node{.place = {&file, Line()}};
        // Bounds the recursion: the root has depth 0, so depth 64 still parses and 65 fails.
        if (depth > deepest) {
            Fail(Line(), "nested too deeply");
        } else if (event.type == YAML_SCALAR_EVENT) {
            node.text.assign(reinterpret_cast<const char*>(event.data.scalar.value),
                             event.data.scalar.length);
            node.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            node.kind = YamlNode::Kind::List;
            while (Next() && event.type != YAML_SEQUENCE_END_EVENT)
                node.children.push_back(ParseValue(depth + 1));
        } else if (event.type == YAML_MAPPING_START_EVENT) {
            node.kind = YamlNode::Kind::Map;
            while (Next() && event.type != YAML_MAPPING_END_EVENT) ParseEntry(node, depth + 1);
        } else {
            Fail(Line(), "aliases are not supported: use 'extends'");
        }
        return node;
    }

    void ParseEntry(YamlNode& map, int depth) {
        YamlNode key = ParseValue(depth);
        if (!key.IsScalar()) Fail(key.place.line, "a key must be a single value");
        if (!Next()) return;
        YamlNode value = ParseValue(depth);
        // The value is parsed even for a duplicate, so that its events are used up; the first
        // entry wins.
        if (map.Find(key.text)) {
            errors.push_back({file, key.place.line, fmt::format("duplicate key '{}'", key.text)});
            return;
        }
        value.key = std::move(key.text);
        value.place = key.place;
        map.children.push_back(std::move(value));
    }

    int Line() const { return static_cast<int>(event.start_mark.line) + 1; }

    void Fail(int line, const char* message) {
        if (!failed) errors.push_back({file, line, message});
        failed = true;
    }

    // Each node's place points at this string, so it must outlive the nodes.
    const std::string& file;
    std::vector<ContentError>& errors;
    yaml_parser_t parser{};
    yaml_event_t event{};
    bool failed = false;
};

}  // namespace

std::string ContentError::ToString() const {
    return fmt::format("{}:{}: {}", file, line, message);
}

const YamlNode* YamlNode::Find(std::string_view childKey) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(children, childKey, &YamlNode::key);
    return found == children.end() ? nullptr : &*found;
}

YamlNode YamlNode::WithText(std::string_view newText) const {
    // The result is unquoted, so the text `none` counts as `IsNone` even if this node was quoted.
    return {.text = std::string(newText), .place = place};
}

YamlNode ParseYaml(std::string_view text, const std::string& file, std::vector<ContentError>& errors) {
    return Parser(text, file, errors).ParseDocument();
}
