in vec3 vPosition, vNormal;
in vec4 vColor;
uniform vec3 uEye;
out vec4 oColor;

// Seen edge-on, a glass wall is dark with a bright line inside; so it shows against any background.
void main() {
  vec3 normal = normalize(vNormal), towardsEye = normalize(uEye - vPosition);
  float edge = 1.0 - abs(dot(normal, towardsEye));
  vec4 color = premultiplied(vColor.rgb, vColor.a * (0.8 + 0.2 * edge));
  color = over(premultiplied(vec3(0.95, 0.98, 1.0), 0.16 * smoothstep(0.15, 0.5, edge)), color);
  color = over(premultiplied(vColor.rgb * vec3(0.22, 0.30, 0.34), 0.62 * smoothstep(0.36, 0.9, edge)), color);
  float glint = gl_FrontFacing ? 0.55 * windowGlint(normal, towardsEye) : 0.0;
  oColor = over(premultiplied(vec3(1.0), glint), color);
}
