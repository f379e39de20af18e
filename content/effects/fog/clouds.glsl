// Long banks of cloud that drift across the view, stippled on the grid of the backdrop's pixels.
uniform vec4 _CloudColor;
uniform float _UnscaledTime;
uniform vec2 _Grid;              // how fine the banks are, across and up
uniform vec2 _SizeRange;         // how much of the sky they take, at its top and at its foot
uniform float _WarpStrength;     // how far their edges fray
uniform float _MorphSpeed;       // how fast they change shape
uniform float _Sharpness;        // how quickly they thicken from the edge inwards
uniform float _DitherThreshold;  // what is thinner than this does not show

const float viewHeight = 264.0;  // pixels of the art
const float parallax = 0.3;
const float drift = 5.0;  // pixels a second

vec4 Shade() {
    vec2 fromCentre = (vScreen - 0.5) * vec2(uAspect, 1.0) * viewHeight;
    vec2 pixel = floor(fromCentre);
    vec2 camera = vPosition / uArtPixel - fromCentre;
    vec2 point = (pixel + camera * parallax + vec2(_UnscaledTime * drift, 0.0)) / viewHeight;
    point *= _Grid * vec2(0.3, 2.2);

    float wisps = Noise(point * vec2(2.3, 3.1) + _UnscaledTime * _MorphSpeed * vec2(0.09, 0.04)) - 0.5;
    float banks = Noise(point + wisps * _WarpStrength * 8.0) + wisps * 0.3;
    float size = mix(_SizeRange.y, _SizeRange.x, pixel.y / viewHeight + 0.5);
    float thickness = clamp((banks + (size - 0.5) * 0.4 - _DitherThreshold - 0.1) * _Sharpness * 1.4, 0.0, 1.0);

    // Two tones, so that the heart of a bank is solid and only its edge is a stipple.
    return Premultiplied(_CloudColor) * floor(thickness * 2.0 + Dither(pixel)) / 2.0;
}
