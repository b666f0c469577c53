// Mud and tousled hair on a furry coat, as far as the red and the green of its mask ask for them. Each has a dark and
// a pale tone, so that one of the two stands out on any colour of coat.

uniform sampler2D dirtMask;
uniform vec2 maskHighlight;
in vec3 restPoint;
in vec2 maskPoint;

const vec3 kWetMud = vec3(0.38, 0.28, 0.17);
const vec3 kDriedMud = vec3(0.72, 0.60, 0.41);
const float kDustCover = 0.3;
// A stroke leaves a trace in the mask, which must still look clean.
const float kUnseenAmount = 0.12;
const vec3 kPaleHair = vec3(0.93, 0.86, 0.72);
const float kTuftsAcrossMask = 27.0;
const vec3 kDirtHighlight = vec3(0.26, 0.17, 0.0);
const vec3 kHairHighlight = vec3(0.04, 0.18, 0.28);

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
    // Mud comes first to the legs and the belly.
    float height = 0.16 * (restPoint.y - 1.2);
    float depth = amount * 0.75 - 0.4 - height + 0.4 * Blotches(restPoint * 12.0) + 0.12 * fine;
    float splash = fine - 1.0 + 0.55 * amount;
    depth = max(depth, splash * 0.4) - 0.6 * (1.0 - smoothstep(0.0, 0.2, amount));

    vec3 dusty = mix(coat, kDriedMud * light * 0.8, kDustCover * amount);
    vec3 mud = mix(kDriedMud, kWetMud, smoothstep(0.05, 0.2, depth)) * (1.0 + 0.16 * fine);
    return mix(dusty, mud * light, smoothstep(0.0, 0.015, depth));
}

// One tuft to a cell, each turned its own way: a fan of three curved strands, pale on one side and dark on the other.
// Returns how much of each tone covers the point.
vec2 Tuft(vec2 point, float amount) {
    vec3 chance = Scatter(floor(point));
    vec2 along = normalize(chance.xy - 0.499);
    vec2 local = (fract(point) - 0.5) * mat2(along.y, -along.x, along);
    float grown = smoothstep(0.0, 0.15, amount * 1.1 - chance.z * 0.9);
    float rise = local.y / 0.9 + 0.5;
    float across = (local.x - (chance.x - 0.5) * 1.1 * rise * rise) / (0.06 + 0.13 * max(rise, 0.0));
    float strand = across - clamp(round(across), -1.0, 1.0);
    float width = grown * (1.0 - smoothstep(0.25, 0.5, length(local))) * (0.62 - 0.3 * rise);
    float cover = smoothstep(0.0, 0.14, width - abs(strand));
    float paleSide = smoothstep(-0.15, 0.15, strand);
    return cover * vec2(paleSide, 1.0 - paleSide);
}

vec3 Tousled(vec3 coat, vec3 light, float amount) {
    vec2 point = maskPoint * kTuftsAcrossMask;
    vec2 tones = max(Tuft(point, amount), Tuft(point * 1.17 + 40.5, amount));
    coat = mix(coat, mix(coat * 1.3, kPaleHair * light, 0.45), tones.x);
    return mix(coat, coat * 0.42, tones.y);
}

// `light` is what a white coat would look like here.
vec3 Groomed(vec3 coat, vec3 light) {
    vec2 mask = texture(dirtMask, maskPoint).rg;
    vec2 amount = max(mask - kUnseenAmount, 0.0) / (1.0 - kUnseenAmount);
    if (amount.x > 0.0) coat = Muddied(coat, light, amount.x);
    if (amount.y > 0.0) coat = Tousled(coat, light, amount.y);
    // Lights up just what still counts as undone.
    vec2 lit = smoothstep(0.3, 0.5, mask) * maskHighlight;
    return coat + kDirtHighlight * lit.x + kHairHighlight * lit.y;
}
