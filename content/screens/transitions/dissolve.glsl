// Rots away from the middle of the screen outwards. At a threshold of 0 it covers all, and at 1.5 nothing.
uniform float _Threshold;
uniform vec4 _Color;
uniform vec4 _EdgeColor;

const float edgeWidth = 0.5;

vec4 Shade() {
    vec2 pixel = ArtPixel();
    float fromCentre = length(pixel) / length(vec2(uAspect, 1.0) * 135.0);
    float rot = Noise(pixel / 34.0) * 0.7 + Noise(pixel / 11.0) * 0.3;
    float toughness = clamp(fromCentre * 0.85 + rot * 0.45 - 0.15, 0.0, 1.0);

    // From 0 at the front of the edge to 1 behind it. The edge's colour comes first, and then the overlay's.
    float depth = (toughness + edgeWidth - _Threshold) / edgeWidth;
    float dither = Dither(pixel);
    vec4 color = mix(_EdgeColor, _Color, step(dither, depth * 3.0 - 1.6));
    return Premultiplied(color) * step(dither, depth * 3.0 - 1.0);
}
