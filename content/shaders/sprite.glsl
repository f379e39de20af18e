// The picture, tinted.
vec4 Shade() {
    return Picture() * vTint;
}
