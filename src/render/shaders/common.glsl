// Put in front of every shader. Colours arrive and leave as sRGB; light is summed in between, with a gamma
// of 2 standing in for the exact curve.
vec3 toLinear(vec3 color) { return color * color; }
vec3 toDisplay(vec3 light) { return sqrt(light); }

// The light that reaches a matt surface: the bright ceiling, what the bench throws back, and the windows.
vec3 daylight(vec3 normal, vec3 towardsLight) {
  vec3 ambient = mix(vec3(0.58, 0.58, 0.59), vec3(0.76, 0.78, 0.81), normal.y * 0.5 + 0.5);
  return ambient + vec3(0.40, 0.38, 0.35) * max(dot(normal, towardsLight) * 0.9 + 0.1, 0.0);
}

// The windows, mirrored in a curved, glossy surface as two upright streaks.
float windowGlint(vec3 normal, vec3 towardsEye) {
  float across = dot(normal, normalize(cross(towardsEye, vec3(0.0, 1.0, 0.001))));
  float first = smoothstep(0.16, 0.06, abs(across + 0.56));
  float second = smoothstep(0.07, 0.02, abs(across - 0.72));
  return first + 0.5 * second;
}

vec4 premultiplied(vec3 color, float alpha) { return vec4(color * alpha, alpha); }
vec4 over(vec4 top, vec4 below) { return top + below * (1.0 - top.a); }

// The distance from the eye in two 8-bit channels, such that a black picture is as far away as can be.
const float kFarthest = 200.0;
vec2 packDistance(float fromEye) {
  float nearness = (1.0 - fromEye / kFarthest) * 255.0;
  return vec2(floor(nearness) / 255.0, fract(nearness));
}
float unpackDistance(vec4 texel) { return (1.0 - texel.r - texel.g / 255.0) * kFarthest; }

// A read of a camera's picture at a pixel's centre. Drawn with one sample a pixel, where multisampling costs
// too much, the picture is anti-aliased here: where the brightness changes, the pixel is blended with its
// neighbours along the edge, which turns the steps of a staircase into a ramp. Flat areas and gentle
// shading keep their own colour.
#ifdef SMOOTHING
vec4 picture(sampler2D image, vec2 uv) {
  ivec2 last = textureSize(image, 0) - 1, pixel = ivec2(uv * vec2(last + 1));
  vec4 middle = texelFetch(image, pixel, 0);
  vec4 left = texelFetch(image, max(pixel - ivec2(1, 0), 0), 0);
  vec4 right = texelFetch(image, min(pixel + ivec2(1, 0), last), 0);
  vec4 below = texelFetch(image, max(pixel - ivec2(0, 1), 0), 0);
  vec4 above = texelFetch(image, min(pixel + ivec2(0, 1), last), 0);
  const vec4 kBrightness = vec4(0.3, 0.59, 0.11, 0.0);
  vec2 change = vec2(dot(right - left, kBrightness), dot(above - below, kBrightness));
  // An edge that runs across the rows blends with the pixels beside it, one along the columns with those
  // above and below.
  vec2 along = abs(change.yx) / (abs(change.x) + abs(change.y) + 1e-4);
  vec4 neighbours = 0.5 * (along.x * (left + right) + along.y * (below + above));
  return mix(middle, 0.5 * (middle + neighbours), smoothstep(0.02, 0.12, length(change)));
}
#else
vec4 picture(sampler2D image, vec2 uv) { return texture(image, uv); }
#endif
