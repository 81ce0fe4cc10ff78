in vec2 vUv;
uniform sampler2D uImage;
out vec4 oColor;

void main() { oColor = vec4(texture(uImage, vUv).rgb, 1.0); }
