in vec3 vPosition, vNormal;
in vec4 vColor;
uniform vec3 uEye, uTowardsLight;
uniform mat4 uToSurface;
uniform sampler2D uShadow;
out vec4 oColor;

void main() {
  vec3 normal = normalize(vNormal), towardsEye = normalize(uEye - vPosition);
  float gloss = vColor.a, facing = max(dot(normal, towardsEye), 0.0);
  vec3 light = daylight(normal, uTowardsLight) * (0.72 + 0.28 * sqrt(facing + max(normal.y, 0.0)));

  // Steel shows the room instead: bright above, a dark band at the horizon.
  float skyward = reflect(-towardsEye, normal).y;
  float room = 0.12 + 0.45 * smoothstep(-0.1, 0.6, skyward) + 0.4 * pow(facing, 4.0);
  light = mix(light, vec3(room), smoothstep(0.8, 1.0, gloss));

  // Tiles and plates lie low enough to take the shadows of what stands on them.
  vec3 surface = (uToSurface * vec4(vPosition, 1.0)).xyz;
  float lies = step(abs(surface.z - 0.06), 0.08) * step(0.9, normal.y);
  light *= 1.0 - 0.5 * lies * textureLod(uShadow, surface.xy, 0.0).g;

  float highlight = pow(max(dot(normal, normalize(towardsEye + uTowardsLight)), 0.0), 8.0 + 50.0 * gloss);
  float glint = windowGlint(normal, towardsEye) * smoothstep(0.6, 1.0, gloss);
  oColor = vec4(toDisplay(toLinear(vColor.rgb) * light + 0.35 * gloss * highlight + 0.3 * glint), 1.0);
}
