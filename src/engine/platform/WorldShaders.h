/*
 * GLSL sources that fill the shadow map, light solids, paint land and water, and draw outlines.
 * The lit vertex shader works out the light and passes it on with the place in the shadow map and
 * the fog; each fragment shader then hands a colour and a share of sun to Finish, which combines
 * them. The land and water sources are joined behind kLighting and kTerrain, in that order, since
 * they use what those declare. Attribute locations and uniform names have to match what
 * WorldPainter loads and sets.
 */
#pragma once

#include <string_view>

/// The shaders of the world. They do as little as they can for each pixel, so that even a renderer in
/// software keeps up.
namespace engine::shaders {

// Reads only the position, because the casters' buffer holds nothing else.
inline constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toSun;
void main() { gl_Position = toSun * vec4(position, 1.0); }
)";

// Empty, because the depth written by the pipeline is all that a shadow map needs.
inline constexpr std::string_view kShadowFragment = "void main() {}";

// inShade is the colour without sun and fromSun what full sun adds, so a fragment needs just
// inShade + fromSun * sun. Both are flat: a triangle takes them from a single vertex. sunDirection
// points away from the sun, so facing is 1 on a side that looks straight at it, and the smoothstep
// fades the sun out before a side turns away. A normal.w of 1 replaces the shade by the plain
// colour. Orange (1, 0.5, 0.25) is deepened by (1, 0.86, 0.79). A positive forward needs eye to be
// set; place and the shadow lookup keep to the true position.
inline constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
uniform mat4 toScreen, toSun;
uniform vec3 sunDirection, sun, ambient, eye;
uniform vec2 fogRange;
uniform float shadowTexel;  // Metres.
uniform float forward;      // Metres towards the eye that the surface is drawn, for silhouettes.
flat out vec4 inShade;
flat out vec3 fromSun;
out vec4 shadowAndFog;
out vec2 place;

void main() {
    vec3 drawn = forward > 0.0 ? position + normalize(eye - position) * forward : position;
    gl_Position = toScreen * vec4(drawn, 1.0);
    place = position.xz;

    float facing = -dot(normal.xyz, sunDirection);
    // Shade is cool, and darkest on the sides that look away from the sun.
    vec3 cool = vec3(-0.05, -0.01, 0.06);
    vec3 sky = ambient * (1.0 + 0.04 * normal.y + cool) + sun * 0.2 * min(facing, 0.0);
    // Shade deepens a colour where it would otherwise grey it.
    vec3 deepened = 0.72 + 0.28 * color.rgb / max(max(color.r, color.g), max(color.b, 0.01));
    vec3 shaded = mix(sky * deepened, vec3(1.0), normal.w);
    vec3 sunny = ambient + sun * (0.3 + 0.66 * facing);
    inShade = vec4(color.rgb * shaded, color.a);
    fromSun = color.rgb * (sunny - shaded) * smoothstep(0.0, 0.25, facing);

    // Looking a little way off the surface keeps it from shading itself.
    vec3 lifted = position + (normal.xyz * 1.8 - sunDirection * 0.5) * shadowTexel;
    shadowAndFog = vec4((toSun * vec4(lifted, 1.0)).xyz * 0.5 + 0.5, (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x));
}
)";

/// Goes before each of the three fragment shaders that follow.
inline constexpr std::string_view kLighting = R"(
uniform sampler2DShadow shadows;
uniform vec3 fog;
uniform float shadowBlur;
flat in vec4 inShade;
flat in vec3 fromSun;
in vec4 shadowAndFog;
in vec2 place;
out vec4 result;

float Sun(float x, float y) { return texture(shadows, shadowAndFog.xyz + vec3(x, y, 0.0) * shadowBlur); }
float SoftSun() { return (Sun(-1.0, -0.4) + Sun(0.85, -0.65) + Sun(0.15, 1.05)) / 3.0; }

void Finish(vec3 color, float sun) {
    vec2 offCenter = abs(shadowAndFog.xy - 0.5);
    sun = max(sun, step(0.5, max(offCenter.x, offCenter.y)));
    vec3 lit = min(color * (inShade.rgb + fromSun * sun), 1.0);
    result = vec4(mix(lit, fog, clamp(shadowAndFog.w, 0.0, 1.0)), 1.0) * inShade.a;
}
)";

// White, because the vertex colour is already in inShade and fromSun. SoftSun averages three
// lookups around the point, so two lit ones and a dark one give 0.67. Finish counts everything
// beyond the shadow map's edge as sunlit, and multiplies the result by its alpha, which the
// blending has to expect.
inline constexpr std::string_view kSolidFragment = "void main() { Finish(vec3(1.0), SoftSun()); }";

/// Goes before the land's and the water's shader; see `Terrain::Maps`.
inline constexpr std::string_view kTerrain = R"(
uniform sampler2D groundMap, paintMap;
uniform vec4 mapArea;
uniform vec3 grass, grassLight, sand, shallows, sea;
uniform float rim, beach, time;

vec2 MapPlace() { return (place - mapArea.xy) / mapArea.zw; }
// 1 where the distance is negative, with a soft edge of that width.
float Inside(float distance, float soft) { return clamp(0.5 - distance / soft, 0.0, 1.0); }
vec3 WetSand() { return sand * vec3(0.93, 0.9, 0.85); }
)";

// Layers sand, turf and paint by signed distances, which the noise in broad and fine makes uneven.
// Turf begins where shore falls below -rim: with a rim of 1 and no noise, shore -1 is the middle
// of an edge 0.05 wide. Paint is at full strength from a turf of -1.1 inwards and has faded into
// the strand at 0.1. The vertices are white, so the vertex shader cannot deepen the colour in
// shade; the last mix does it here, where 0.2 is multiplied by 0.91 and 0.8 by 1.07.
inline constexpr std::string_view kLandFragment = R"(
void main() {
    vec4 ground = texture(groundMap, MapPlace());
    vec4 paint = texture(paintMap, MapPlace());
    float shore = ground.x, broad = ground.y, fine = ground.z, cliff = ground.w;

    vec3 meadow = mix(grass, grassLight, 0.3 + 0.4 * broad + 0.4 * Inside(0.1 - broad - 0.06 * fine, 0.02));
    vec3 strand = mix(sand * (0.985 + 0.02 * Inside(fine + broad, 0.1)), WetSand(), Inside(beach - 0.45 - shore + 0.15 * broad, 0.25));
    float turf = shore + rim + 0.6 * broad + 0.18 * fine;
    // Dark edges give the turf some thickness.
    vec3 color = mix(strand * (1.0 - 0.08 * Inside(turf - 0.15, 0.1)),
                     meadow * mix(vec3(0.86, 0.91, 0.88), vec3(1.0), Inside(turf + 0.16, 0.05)), Inside(turf, 0.05));

    float edge = paint.w + 0.13 * fine;
    vec3 painted = paint.rgb * (0.94 + 0.06 * Inside(edge + 0.14, 0.08) + 0.025 * Inside(0.25 - fine, 0.1));
    // Paint runs out into the sand.
    color = mix(color, mix(strand, painted, Inside(turf + 0.5, 1.2)), Inside(edge, 0.05) * Inside(turf - 0.2, 0.1));
    color *= 1.0 - 0.14 * Inside(cliff - 0.5, 1.0);
    float sun = SoftSun();
    Finish(color * mix(0.86 + 0.26 * color, vec3(1.0), sun), sun);
}
)";

// Colours the water by its distance from the beach, then adds glints and foam. The painter wraps
// time at 20 seconds, so each factor of time times 20 has to be a whole number, or the water would
// jump: 0.25 gives 5, 0.2 gives 4, 0.15 gives 3 and 0.05 gives 1. The crest runs in from a depth
// of 2.3 to 0.4 as phase goes from 0 to 1; its strength is 0 at both ends and 0.7 halfway, which
// hides the restart.
inline constexpr std::string_view kWaterFragment = R"(
// Close to a sine of period 1, and much cheaper.
float Wave(float x) {
    float t = abs(fract(x) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

void main() {
    vec4 ground = texture(groundMap, MapPlace());
    float broad = ground.y, fine = ground.z;
    float offshore = min(ground.x - beach, ground.w - 0.15);
    float depth = ground.x - beach;
    float swell = Wave(time * 0.25 + broad * 0.5);

    vec3 color = mix(mix(sand, shallows, 0.6), shallows, smoothstep(0.2, 1.6, depth));
    float shelf = Inside(3.2 - depth + 1.2 * broad + 0.12 * swell, 0.5);
    color = mix(color, sea, 0.18 * shelf + 0.82 * smoothstep(1.5, 9.0, depth));

    // Rows of short wavy glints that swell and fade.
    float row = place.y * 0.55 + Wave(place.x * 0.6 + time * 0.2) * 0.045 + Wave(place.x * 0.05 + place.y * 0.04) * 0.3;
    float shift = fract(floor(row) * floor(row) * 0.137);
    float size = Wave(place.x * 0.22 + shift + time * 0.05) + 0.45 * Wave(place.x * 0.07 + shift * 7.0 - time * 0.15);
    float glint = Inside(abs(fract(row) - 0.5) - 0.1 * min(size - 0.6, 0.45), 0.04);
    color = mix(color, vec3(0.9, 1.0, 1.0), 0.3 * glint * Inside(2.2 - depth, 1.5));

    float foam = Inside(offshore - 0.3 - 0.13 * swell - 0.09 * fine, 0.05);
    float phase = fract(time * 0.25 + broad * 0.15);
    float crest = abs(depth - 2.3 + 1.9 * phase + 0.12 * fine) - 0.07 - 0.09 * fine;
    foam = max(foam, Inside(crest, 0.05) * phase * (1.0 - phase) * 2.8);
    Finish(mix(color, vec3(1.0), foam * 0.92), 0.35 + 0.65 * Sun(0.0, 0.0));
}
)";

/// One colour, for outlines. Copies are spread over a circle on the screen.
inline constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
uniform mat4 toScreen;
uniform vec3 eye;
uniform vec2 spread;
uniform float turnPerCopy, forward;
flat out vec4 tint;
void main() {
    gl_Position = toScreen * vec4(position + normalize(eye - position) * forward, 1.0);
    float angle = float(gl_InstanceID) * turnPerCopy;
    gl_Position.xy += vec2(cos(angle), sin(angle)) * spread * gl_Position.w;
    tint = vec4(color.rgb, 1.0);
}
)";

// Neither light nor fog changes an outline. Its width does not shrink with distance either: the
// vertex shader multiplies the shift by w, which the perspective division takes out again.
inline constexpr std::string_view kFlatFragment = R"(
flat in vec4 tint;
out vec4 result;
void main() { result = tint; }
)";

}  // namespace engine::shaders
