in vec2 vUv;
uniform sampler2D uImage;
uniform vec2 uStep;
out vec4 oColor;

void main() {
  oColor = 0.34 * (texture(uImage, vUv + 0.7 * uStep) + texture(uImage, vUv - 0.7 * uStep)) +
           0.16 * (texture(uImage, vUv + 2.5 * uStep) + texture(uImage, vUv - 2.5 * uStep));
}
