in vec3 vColor;
in vec3 vShadow;
uniform sampler2D uShadow;
out vec4 oColor;

void main() {
  float shadow = textureLod(uShadow, vShadow.xy, 0.0).r * vShadow.z;
  oColor = vec4(vColor * (1.0 - shadow * vec3(0.42, 0.40, 0.36)), 1.0);
}
