in vec3 vPosition, vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uEye;
uniform vec2 uTexture;  // Vertical scale and offset.
uniform float uTime;
out vec4 oColor;

void main() {
  float facing = abs(dot(normalize(vNormal), normalize(uEye - vPosition)));
  float along = (vPosition.y * uTexture.x + uTexture.y) * 6.2832 + uTime * 22.0;
  float ripple = 0.5 + 0.25 * sin(along + 9.0 * vUv.x) + 0.25 * sin(2.0 * along - 14.0 * vUv.x);
  vec3 color = mix(vColor.rgb * 0.7, vec3(1.0), facing * facing * ripple);
  oColor = premultiplied(color, mix(0.6, 0.95, vColor.a));
}
