// The picture's shape in one colour, tinted.
uniform vec4 _Color;

vec4 Shade() {
    return Premultiplied(_Color) * vTint * Picture().a;
}
