layout(location = 0) in vec3 aPosition;
uniform mat4 uToSurface;
out float vHeight;

void main() {
  vec3 surface = (uToSurface * vec4(aPosition, 1.0)).xyz;
  vHeight = surface.z;
  gl_Position = vec4(surface.xy * 2.0 - 1.0, 0.0, 1.0);
}
