// Eats the picture away in rising, dithered patches.
uniform float _DecimateFuzziness;  // 0 leaves it whole

vec4 Shade() {
    vec2 pixel = floor(vTexel);
    float rot = Noise(pixel / 14.0 + vec2(0.0, uUnscaledTime * 0.6));
    return Picture() * Premultiplied(vTint) * step(rot * rot * _DecimateFuzziness * 1.5, Dither(pixel));
}
