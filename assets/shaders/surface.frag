// Chooses between a surface's sunlit and shaded colour, and lays its texture on.

in vec4 litColor;
out vec4 pixel;

#if TEXTURED
uniform sampler2D baseTexture;
uniform float solid;
in vec2 texturePoint;
#endif

#if COATED
#include "coat.glsl"
in vec3 whiteInSun;
in vec3 whiteInShade;
#endif

#if SHADOWED
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
in vec3 shadeColor;
in vec3 shadowPoint;

// Four filtered taps a texel apart cancel the steps of the map's grid.
float Sunshine() {
    vec3 a = vec3(0.5, 0.5, 0.0) * shadowTexel;
    vec3 b = vec3(-0.5, 0.5, 0.0) * shadowTexel;
    return 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                   texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
}
#endif

void main() {
    pixel = litColor;
    float sunshine = 1.0;
#if SHADOWED
    sunshine = Sunshine();
    pixel.rgb = mix(shadeColor, litColor.rgb, sunshine);
#endif
#if COATED
    pixel.rgb = Groomed(pixel.rgb, mix(whiteInShade, whiteInSun, sunshine));
#endif
#if TEXTURED
    pixel *= texture(baseTexture, texturePoint);
    pixel.a = max(pixel.a, solid);
#endif
}
