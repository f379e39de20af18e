// Stands before every material's shader, which defines `vec4 Shade()`.
// Colours are premultiplied by their opacity, so light with an opacity of 0 adds to what lies behind it.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D uTexture;
uniform vec2 uTexelSize;
uniform mat3 uGrading;
uniform float uArtPixel;      // the size of a pixel of the art, in the surface's units
uniform float uTime;          // scaled seconds
uniform float uUnscaledTime;  // real seconds
uniform float uAspect;        // the view's width over its height

varying vec2 vPosition;   // in the world, or in canvas units on the screen
varying vec2 vScreen;     // 0 to 1 from the bottom left of the view
varying vec2 vTexel;      // in the texture, y down
varying vec2 vSharpness;  // pixels of the target to a texel
varying vec4 vPicture;    // the picture's corner and size in the texture
varying vec4 vTint;       // the drawable's colour

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

// Flat inside each texel, and blended over just one pixel of the target where two meet.
vec4 SampleSharp(vec2 texel) {
    vec2 seam = floor(texel + 0.5);
    return texture2D(uTexture, (seam + clamp((texel - seam) * vSharpness, -0.5, 0.5)) * uTexelSize);
}

// The picture here, not yet tinted.
vec4 Picture() {
    return SampleSharp(vTexel);
}

// The picture some of its pixels to the right and up from here.
vec4 PictureBeside(vec2 pixels) {
    vec2 texel = vTexel + vec2(pixels.x, -pixels.y);
    return SampleSharp(clamp(texel, vPicture.xy - 0.5, vPicture.xy + vPicture.zw + 0.5));
}

// Where this is in the picture, 0 to 1 from its bottom left.
vec2 Place() {
    vec2 place = (vTexel - vPicture.xy) / vPicture.zw;
    return vec2(place.x, 1.0 - place.y);
}

// The picture repeated: `tiling` is a scale in xy and an offset in zw.
vec4 Tiled(vec4 tiling) {
    vec2 place = fract(Place() * tiling.xy + tiling.zw);
    return SampleSharp(vPicture.xy + vec2(place.x, 1.0 - place.y) * vPicture.zw);
}

// Which pixel of the art this is, in whole numbers. Patterns made from it are as coarse as the sprites.
vec2 ArtPixel() {
    return floor(vPosition / uArtPixel);
}

// A threshold between 0 and 1 from a 4 x 4 ordered pattern: `step(Dither(ArtPixel()), cover)`.
float Dither(vec2 pixel) {
    vec2 fine = mod(pixel, 2.0);
    vec2 coarse = mod(floor(pixel / 2.0), 2.0);
    vec2 rank = mod(2.0 * vec2(fine.x, coarse.x) + 3.0 * vec2(fine.y, coarse.y), 4.0);
    return (4.0 * rank.x + rank.y + 0.5) / 16.0;
}

// An arbitrary number from 0 to 1 for each cell.
float Hash(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3719, 0.2437) + vec2(0.17, 0.59)) * 23.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y + 3.0));
}

// Smooth noise from 0 to 1, with features about one unit wide.
float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), t.x), t.y);
}

vec4 Shade();

// Grading is linear, so doing it here gives what a pass over the whole frame would, without the pass.
void main() {
    vec4 color = Shade();
    gl_FragColor = vec4(uGrading * color.rgb, color.a);
}
