#pragma once

class Content;
class Oven;

/// Performs every score through the soundfont as a seamless loop, and copies the soundfont's notice.
void BakeTunes(const Content& content, Oven& oven);
