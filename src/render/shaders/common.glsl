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
// too much, the picture is anti-aliased here: the four diagonal neighbours tell which way an edge runs, and
// the pixel takes the average of two reads along it, so that the steps of a staircase blend into a ramp. In
// a flat area both reads fall on the pixel itself.
#ifdef SMOOTHING
float brightnessAt(sampler2D image, ivec2 pixel, ivec2 last) {
  return dot(texelFetch(image, clamp(pixel, ivec2(0), last), 0).rgb, vec3(0.3, 0.59, 0.11));
}

vec4 picture(sampler2D image, vec2 uv) {
  ivec2 last = textureSize(image, 0) - 1, pixel = ivec2(uv * vec2(last + 1));
  float upLeft = brightnessAt(image, pixel + ivec2(-1, 1), last);
  float upRight = brightnessAt(image, pixel + ivec2(1, 1), last);
  float downLeft = brightnessAt(image, pixel + ivec2(-1, -1), last);
  float downRight = brightnessAt(image, pixel + ivec2(1, -1), last);
  // Across the steepest change, turned a quarter, and in pixels: a faint edge is followed about as far as a
  // strong one, up to eight pixels each way.
  vec2 along = vec2(downLeft + downRight - upLeft - upRight, upLeft + downLeft - upRight - downRight);
  float damping = max((upLeft + upRight + downLeft + downRight) / 32.0, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0);
  vec2 reach = along / (6.0 * vec2(last + 1));
  return 0.5 * (textureLod(image, uv - reach, 0.0) + textureLod(image, uv + reach, 0.0));
}
#else
vec4 picture(sampler2D image, vec2 uv) { return texture(image, uv); }
#endif
