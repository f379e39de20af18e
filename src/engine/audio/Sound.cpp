/*
 * Turns YAML definitions of sounds and music into their structs. Mistakes are reported to the
 * `Reader` with their place in the file, and reading carries on where it can, so one pass can
 * report several.
 */
#include "engine/audio/Sound.h"

#include "engine/content/ReadValue.h"

namespace {

constexpr float quietest = -40;
constexpr float loudest = 6;

// Without a `level` key the default stands. Both limits are themselves allowed: -40 and 6 pass,
// 6.5 is reported.
void ReadLevel(Reader& reader, const YamlNode& definition, float& level) {
    const YamlNode* node = definition.Find("level");
    if (!node) return;
    ReadValue(reader, *node, level);
    if (level < quietest || level > loudest) {
        reader.Error(node->place, "a level is from {} to {} decibels", quietest, loudest);
    }
}

void ReadLayer(Reader& reader, const YamlNode& node, Sound& sound) {
    // Added before it is read, so a faulty layer still counts and does not also raise the error
    // about a missing recipe.
    std::string& layer = sound.layers.emplace_back();
    ReadValue(reader, node, layer);
    // Before the first effect, sox would take any word for an option or a file.
    if (node.IsScalar() && !layer.starts_with("synth "))
        reader.Error(node.place, "a recipe begins with 'synth'");
}

}  // namespace

void ReadValue(Reader& reader, const YamlNode& node, Sound& sound) {
    // Unexpected keys end the reading here, with the sound left as it was.
    if (!reader.ExpectKeys(node, {"recipe", "finish", "level"})) return;
    if (const YamlNode* finish = node.Find("finish")) ReadValue(reader, *finish, sound.finish);
    ReadLevel(reader, node, sound.level);
    if (const YamlNode* recipe = node.Find("recipe")) {
        // A recipe that is not a list is treated as a list of one. An empty list gives no layers
        // and is reported below.
        for (const YamlNode& layer : recipe->IsList() ? std::span(recipe->children) : std::span(recipe, 1)) {
            ReadLayer(reader, layer, sound);
        }
    }
    if (sound.layers.empty()) reader.Error(node.place, "a sound needs a 'recipe'");
}

void ReadValue(Reader& reader, const YamlNode& node, Music& music) {
    if (!reader.ExpectKeys(node, {"score", "level"})) return;
    ReadLevel(reader, node, music.level);
    if (const YamlNode* score = node.Find("score")) {
        music.score = reader.ResolveFile(*score);
    } else {
        reader.Error(node.place, "music needs a 'score'");
    }
}
