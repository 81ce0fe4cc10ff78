in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 uFirstTaps, uLastTaps;
out vec4 oColor;

void main() {
  oColor = 0.25 * (texture(_MainTex, vUv + uFirstTaps.xy) + texture(_MainTex, vUv + uFirstTaps.zw) +
                   texture(_MainTex, vUv + uLastTaps.xy) + texture(_MainTex, vUv + uLastTaps.zw));
}
