layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uToWorld, uViewProjection;
uniform vec4 uColor;
out vec3 vPosition, vNormal;
out vec2 vUv;
out vec4 vColor;

#ifdef PARTICLES
uniform vec4 uDrift;  // xyz: the way; w: journeys per second.
uniform float uGrowth, uTime;
#endif

void main() {
  vec3 position = aPosition;
  vColor = aColor * uColor;
#ifdef PARTICLES
  float age = fract(aUv.x + uTime * uDrift.w);
  position += uDrift.xyz * (uDrift.y < 0.0 ? age * age : age) + aNormal * uGrowth * age;
  if (uGrowth > 0.0) vColor.a *= 4.0 * age * (1.0 - age);
#endif
  vPosition = (uToWorld * vec4(position, 1.0)).xyz;
  // The cofactor matrix keeps normals true under any stretch.
  mat3 m = mat3(uToWorld);
  vNormal = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
  vUv = aUv;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
