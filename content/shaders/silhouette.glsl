// The picture's shape in the drawable's own colour.
vec4 Shade() {
    return vTint * Picture().a;
}
