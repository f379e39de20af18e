// One art pixel in four: a glow that stays in the palette.
vec4 Shade() {
    return Picture() * vTint * step(Dither(ArtPixel()), 0.25);
}
