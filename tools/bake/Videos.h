#pragma once

class Content;
class Oven;

/// Shoots every video from the sprites in the atlas, which must have been baked first.
void BakeVideos(const Content& content, Oven& oven);
