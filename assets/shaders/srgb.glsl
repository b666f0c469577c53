// Linear light as the screen wants it. Close to the sRGB curve, without its costly power.
vec3 ToScreen(vec3 linear) {
    linear = clamp(linear, 0.0, 1.0);
    return 1.14 * sqrt(linear) - 0.14 * linear;
}
