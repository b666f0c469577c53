// Depth and stencil need no colour.
void main() {}
