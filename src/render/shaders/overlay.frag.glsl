in vec2 vUv;
uniform sampler2D uImage;
out vec4 oColor;

void main() {
  vec4 color = texture(uImage, vec2(vUv.x, 1.0 - vUv.y));
  oColor = premultiplied(color.rgb, color.a);
}
