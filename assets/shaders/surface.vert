// Lights a mesh. The models are low-poly with baked vertex colours, so all lighting is worked out here, once in the
// sun and once in the shade, and a pixel has only to choose between the two.
#include "pose.glsl"
#include "srgb.glsl"

layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 6) in vec3 tint;

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunlight;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
uniform vec4 haze;  // Colour, and density per metre.

uniform vec4 baseColor;
uniform vec3 glow;
uniform float unlit;

// Every slot is worked through, which a software rasteriser does far faster than a loop of a varying length: a slot
// with no lamp in it is black, and a slot with no room in it is smaller than nothing, so neither adds anything.
uniform vec4 lampPlaces[MAX_LAMPS];  // w: one over the range squared.
uniform vec4 lampColors[MAX_LAMPS];  // w: 1 for a lamp in a room.

uniform float whollyIndoors;
uniform vec4 roomCentres[MAX_ROOMS];
uniform vec4 roomHalfSizes[MAX_ROOMS];

out vec4 litColor;
#if TEXTURED
out vec2 texturePoint;
#endif
#if COATED
out vec3 restPoint;
out vec2 maskPoint;
out vec3 whiteInSun;
out vec3 whiteInShade;
#endif
#if SHADOWED
uniform mat4 worldToShadowMap;
uniform float shadowTexelSize;
out vec3 shadeColor;
out vec3 shadowPoint;
#endif

const vec3 kIndoorFromAbove = vec3(0.69, 0.67, 0.64);
const vec3 kIndoorFromBelow = vec3(0.77, 0.72, 0.65);
// Slanted, so that no two sides of a box are equally bright.
const vec3 kToIndoorKey = vec3(0.33, 0.72, -0.61);
const vec3 kIndoorKey = vec3(0.30, 0.29, 0.26);
// A room is bright already; its lamps only warm it.
const float kIndoorLampShare = 0.2;
const float kOutdoorLampShare = 1.15;
// Light creeps a little round a shape, as it would bounce.
const float kLampWrap = 0.3;
const float kDoorwayDepth = 0.08;
const float kClearDistance = 20.0;
const float kCloudDistance = 100.0;
const float kCloudShine = 1.45;
const float kShadowLiftInTexels = 1.2;

float IndoorShare(vec3 point) {
    float share = whollyIndoors;
    for (int i = 0; i < MAX_ROOMS; ++i) {
        vec3 depth = roomHalfSizes[i].xyz - abs(point - roomCentres[i].xyz);
        share = max(share, min(min(depth.x, depth.y), depth.z) / kDoorwayDepth);
    }
    return min(share, 1.0);
}

vec3 LampLight(vec3 point, vec3 facing, float indoors) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < MAX_LAMPS; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - point;
        float squared = dot(toLamp, toLamp) + 0.01;
        float fade = max(1.0 - squared * lampPlaces[i].w, 0.0);
        float lean = max(mix(dot(facing, toLamp) * inversesqrt(squared), 1.0, kLampWrap), 0.0);
        float share = mix((1.0 - indoors) * kOutdoorLampShare, indoors * kIndoorLampShare, lampColors[i].w);
        light += lampColors[i].rgb * (fade * fade * fade * lean * share);
    }
    return light;
}

void main() {
    mat3x4 pose = Pose();
    vec3 point = vec4(position, 1.0) * pose;
    vec3 facing = vec4(normal, 0.0) * pose;
    facing *= inversesqrt(dot(facing, facing) + 1e-20);
    gl_Position = worldToClip * vec4(point, 1.0);

    float indoors = IndoorShare(point + facing * (kDoorwayDepth / 2.0));
    float upward = facing.y * 0.5 + 0.5;
    vec3 indoorLight = mix(kIndoorFromBelow, kIndoorFromAbove, upward) + kIndoorKey * dot(facing, kToIndoorKey);
    vec3 ambient = mix(mix(groundAmbient, skyAmbient, upward), indoorLight, indoors);
    ambient = mix(ambient + LampLight(point, facing, indoors), vec3(1.0), unlit);
    vec3 direct = sunlight * (max(dot(facing, toSun), 0.0) * (1.0 - indoors) * (1.0 - unlit));

    float away = max(distance(point, eye) - kClearDistance, 0.0);
    // What glows far off is a cloud, not a lamp: it shines only as much as the sky does, and takes its colour.
    vec3 shine = glow * mix(vec3(1.0), skyAmbient * kCloudShine, smoothstep(kCloudDistance / 2.0, kCloudDistance, away));
    float thickness = away * haze.w;
    float clarity = 1.0 / (1.0 + thickness + thickness * thickness);
    vec3 albedo = color.rgb * baseColor.rgb * tint * clarity;
    vec3 inShade = albedo * ambient + mix(haze.rgb, shine, clarity);
    litColor = vec4(ToScreen(inShade + albedo * direct), 1.0) * baseColor.a;

#if TEXTURED
    texturePoint = uv;
#endif
#if COATED
    restPoint = position;
    maskPoint = uv;
    whiteInSun = ToScreen(ambient + direct);
    whiteInShade = ToScreen(ambient);
#endif
#if SHADOWED
    shadeColor = ToScreen(inShade);
    // Lifted off a slope, so that it does not shadow itself. Level ground needs next to no lift, which keeps feet and
    // their shadow joined.
    float lift = shadowTexelSize * kShadowLiftInTexels * (1.0 - 0.9 * facing.y * facing.y);
    shadowPoint = (worldToShadowMap * vec4(point + facing * lift, 1.0)).xyz;
#endif
}
