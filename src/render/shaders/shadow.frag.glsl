in float vHeight;
uniform float uDarkness;
out vec4 oColor;

// Red: the shadow on the work surface. Green: the shadow on what lies flat on it. High things cast less.
void main() {
  float shadow = uDarkness * step(-0.01, vHeight) / (1.0 + 0.9 * max(vHeight, 0.0));
  oColor = vec4(shadow, shadow * step(0.15, vHeight), 0.0, 1.0);
}
