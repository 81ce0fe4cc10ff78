in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPrint;
out vec4 oColor;

// The bias and the gain keep small lettering from fading to grey. Ticks thinner than a pixel would shimmer, so
// they fade instead.
void main() {
  float texelsPerPixel = length(fwidth(vUv)) * float(textureSize(uPrint, 0).y);
  float coverage = min(1.25 * texture(uPrint, vUv, -0.6).r, 1.0);
  oColor = premultiplied(vColor.rgb, vColor.a * coverage * mix(1.0, 0.3, smoothstep(14.0, 40.0, texelsPerPixel)));
}
