layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
uniform mat4 uToWorld, uViewProjection, uToSurface;
uniform vec4 uColor;
uniform vec3 uTowardsLight;
out vec3 vColor;
out vec3 vShadow;  // xy: in the shadow picture; z: 1 on the work surface, else 0.

void main() {
  vec4 position = uToWorld * vec4(aPosition, 1.0);
  vec3 normal = normalize(mat3(uToWorld) * aNormal);
  vColor = toDisplay(toLinear(aColor.rgb * uColor.rgb) * mix(daylight(normal, uTowardsLight), vec3(1.0), 0.35));
  vec3 surface = (uToSurface * position).xyz;
  vShadow = vec3(surface.xy, abs(surface.z) < 0.02 && normal.y > 0.9 ? 1.0 : 0.0);
  gl_Position = uViewProjection * position;
}
