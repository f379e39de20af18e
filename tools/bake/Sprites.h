#pragma once

class Content;
class Oven;

/// Turns every sprite's grid or SVG into pixels, and packs them all into the atlas.
void BakeSprites(const Content& content, Oven& oven);
