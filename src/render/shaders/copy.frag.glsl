in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 oColor;

void main() { oColor = vec4(picture(_MainTex, vUv).rgb, 1.0); }
