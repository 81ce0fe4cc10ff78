in vec3 vPosition, vNormal;
in vec4 vColor;
uniform vec3 uEye;
uniform float uGrowth;
out vec4 oColor;

// Puffs of steam thin out towards their edge; drops and bubbles have a dark edge and a bright heart.
void main() {
  float facing = max(dot(normalize(vNormal), normalize(uEye - vPosition)), 0.0);
  vec3 bead = mix(vColor.rgb * 0.55, mix(vColor.rgb, vec3(1.0), 0.5), facing * facing);
  oColor = uGrowth > 0.0 ? premultiplied(vColor.rgb, vColor.a * facing * facing) : premultiplied(bead, vColor.a);
}
