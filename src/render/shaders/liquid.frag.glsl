in vec3 vPosition, vNormal;
in vec4 vColor;
uniform vec3 uEye;
uniform float uSurface, uMeniscus;
out vec4 oColor;

// The mesh fills the whole vessel and is cut off at the surface. Through the cut one sees only its far wall,
// which therefore serves as the surface: lighter than the body, where both walls lie in the way.
void main() {
  vec3 normal = normalize(vNormal), towardsEye = normalize(uEye - vPosition);
  float facing = abs(dot(normal, towardsEye));
  float depth = uSurface + uMeniscus * (1.0 - facing) - vPosition.y;
  float pixel = max(fwidth(depth), 1e-5);
  if (depth < -3.0 * pixel - uMeniscus) discard;

  vec4 color = premultiplied(vColor.rgb * (0.82 + 0.18 * facing), 0.62 * vColor.a);
  if (!gl_FrontFacing) color = over(premultiplied(vec3(1.0), 0.10), color);
  // A meniscus is a dark crescent whose lower edge is the reading; a wide surface has only a thin line.
  float width = max(2.0 * pixel, 0.4 * uMeniscus * facing);
  float above = uMeniscus > 0.0 ? width : 0.0;
  float line = 1.0 - smoothstep(width - 0.7 * pixel, width + 0.7 * pixel, depth + above);
  color = over(premultiplied(vColor.rgb * 0.25, line * (gl_FrontFacing ? 0.85 : 0.35)), color);
  depth += above;
  oColor = color * clamp(depth / pixel + 1.0, 0.0, 1.0);
}
