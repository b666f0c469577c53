// Mud and tousled hair on a furry coat, as far as the red and the green of its mask ask for them. Each has a dark and
// a pale tone, so that one of the two stands out on any colour of coat.

uniform sampler2D dirtMask;
uniform vec2 maskHighlight;
in vec3 restPoint;
in vec2 maskPoint;

const vec3 kWetMud = vec3(0.16, 0.11, 0.07);
const vec3 kDriedMud = vec3(0.34, 0.26, 0.17);
// A dull grey-brown film over the whole coat, which greys it rather than drawing shapes on it.
const vec3 kDust = vec3(0.52, 0.47, 0.40);
const float kDustCover = 0.45;
// Heights above the soles, in metres: mud is caked up to the first, and splashes thin out up to the belly.
const float kCakedHeight = 0.34;
const float kSplashHeight = 1.1;
// A stroke leaves a trace in the mask, which must still look clean.
const float kUnseenAmount = 0.12;
const vec3 kPaleHair = vec3(0.93, 0.86, 0.72);
const float kTuftsAcrossMask = 27.0;
// What is left to do glows softly towards white, so that neither mud nor hair changes its colour.
const float kDirtHighlight = 0.2;
const float kHairHighlight = 0.16;

vec3 Scatter(vec2 cell) {
    vec3 p = fract(cell.xyx * vec3(0.1131, 0.1379, 0.0917));
    p += dot(p, p.yxz + 29.7);
    return fract((p.xxy + p.yzz) * p.zyx);
}

// Waves bent by waves: blotches between about -1 and 1, with no seam anywhere on the body.
float Blotches(vec3 point) {
    vec3 bent = point + 0.9 * sin(point.yzx * vec3(1.31, 0.83, 1.67) + point.zxy * 0.47);
    return dot(sin(bent), cos(bent.zxy * 0.71 + 1.3)) * 0.6;
}

vec3 Muddied(vec3 coat, vec3 light, float amount) {
    float fine = Blotches(restPoint * 52.0);
    float broad = Blotches(restPoint * 11.0);
    float grey = dot(coat, vec3(0.3, 0.55, 0.15));
    vec3 dusty = mix(coat, mix(vec3(grey), kDust * light, 0.6), kDustCover * amount * (0.85 + 0.15 * broad));

    // Caked below a ragged line that climbs as the horse gets dirtier; above it, specks that grow fewer with height.
    float caked = (kCakedHeight * (0.5 + 0.5 * amount) + 0.05 * broad + 0.02 * fine - restPoint.y) * 10.0;
    float rise = clamp((restPoint.y - kCakedHeight) / (kSplashHeight - kCakedHeight), 0.0, 1.0);
    float specks = fine + 0.3 * broad - mix(0.1, 1.1, rise * rise) - 0.6 * (1.0 - amount);
    float depth = max(caked, specks);

    vec3 mud = mix(kDriedMud, kWetMud, smoothstep(0.1, 0.6, depth)) * (1.0 + 0.14 * fine);
    return mix(dusty, mud * light, smoothstep(0.0, 0.05, depth) * smoothstep(0.0, 0.2, amount));
}

// One tuft to a cell, each lying its own way: a soft flame of lifted hair, pale where it catches the light, with a
// shadow along one side. Returns how much of each tone covers the point.
vec2 Tuft(vec2 point, float amount) {
    vec3 chance = Scatter(floor(point));
    vec2 along = normalize(chance.xy - 0.499);
    vec2 local = (fract(point) - 0.5) * mat2(along.y, -along.x, along);
    float grown = smoothstep(0.0, 0.15, amount * 1.1 - chance.z * 0.9);
    float rise = clamp(local.y / 0.8 + 0.5, 0.0, 1.0);
    float across = local.x - (chance.x - 0.5) * 0.5 * rise * rise;
    // Full near the root, a point at the tip, and never past the edge of its cell.
    float halfWidth = grown * 0.15 * sin(3.1416 * pow(rise, 0.6));
    float inCell = 1.0 - smoothstep(0.3, 0.5, length(local));
    float lifted = (1.0 - smoothstep(0.2 * halfWidth, halfWidth, abs(across))) * inCell;
    float shade = (1.0 - smoothstep(0.0, 0.8 * halfWidth, abs(across - halfWidth))) * inCell;
    // A few hairs show in the tuft, softly.
    float hairs = 0.75 + 0.25 * cos(across / max(halfWidth, 0.001) * 5.0);
    return vec2(lifted * hairs * 0.8, shade * (1.0 - lifted) * 0.6);
}

vec3 Tousled(vec3 coat, vec3 light, float amount) {
    vec2 point = maskPoint * kTuftsAcrossMask;
    vec2 tones = max(Tuft(point, amount), Tuft(point * 1.23 + 40.5, amount));
    coat = mix(coat, coat * 0.68, tones.y);
    return mix(coat, mix(coat * 1.2, kPaleHair * light, 0.3), tones.x);
}

// `light` is what a white coat would look like here.
vec3 Groomed(vec3 coat, vec3 light) {
    vec2 mask = texture(dirtMask, maskPoint).rg;
    vec2 amount = max(mask - kUnseenAmount, 0.0) / (1.0 - kUnseenAmount);
    if (amount.x > 0.0) coat = Muddied(coat, light, amount.x);
    if (amount.y > 0.0) coat = Tousled(coat, light, amount.y);
    // Lights up just what still counts as undone.
    vec2 lit = smoothstep(0.3, 0.5, mask) * maskHighlight;
    return mix(coat, light, min(kDirtHighlight * lit.x + kHairHighlight * lit.y, 1.0));
}
