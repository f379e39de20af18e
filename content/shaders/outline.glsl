// The tinted picture with its outermost pixels, which are its baked outline, in another colour.
uniform vec4 _Color;

vec4 Shade() {
    float across = min(PictureBeside(vec2(-1.0, 0.0)).a, PictureBeside(vec2(1.0, 0.0)).a);
    float upright = min(PictureBeside(vec2(0.0, -1.0)).a, PictureBeside(vec2(0.0, 1.0)).a);
    vec4 picture = Picture() * vTint;
    return mix(Premultiplied(_Color) * picture.a, picture, min(across, upright));
}
