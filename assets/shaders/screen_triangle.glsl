// The corners, in clip space, of one triangle that covers the screen.
vec2 ScreenCorner() {
    return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
}
