// Rules a bar into equal sections. Where they would be too narrow to tell apart, several share one.
uniform vec4 _MainTex;  // x is the number of sections
uniform float _Width;   // of the bar, in pixels of the art

const float narrowest = 3.0;

vec4 Shade() {
    float sections = _MainTex.x / ceil(narrowest * _MainTex.x / _Width);
    float pixel = floor(Place().x * _Width);
    float rule = floor((pixel + 1.0) * sections / _Width) - floor(pixel * sections / _Width);
    return Premultiplied(vTint) * rule * step(pixel + 1.5, _Width);
}
