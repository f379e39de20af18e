// A curtain that travels to the right: a bright, ragged front, and a tail that crumbles away.
uniform vec2 _Size;  // in pixels of the art
uniform vec4 _FrontColor;
uniform vec4 _EdgeColor;
uniform vec4 _Color;

vec4 Shade() {
    vec2 pixel = floor(Place() * _Size);
    float rags = Noise(vec2(0.5, pixel.y / 3.0)) * 22.0 + Noise(vec2(7.5, pixel.y / 26.0)) * 60.0;
    float behindFront = _Size.x - pixel.x - rags;
    float beforeTail = pixel.x - rags;

    float dither = Dither(pixel);
    vec4 color = mix(_FrontColor, _EdgeColor, step(dither, (behindFront - 6.0) / 14.0));
    color = mix(color, _Color, step(dither, (behindFront - 24.0) / 60.0));
    return Premultiplied(color) * step(0.0, behindFront) * step(dither, beforeTail / 140.0);
}
