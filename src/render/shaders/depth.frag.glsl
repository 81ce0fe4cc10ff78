in vec3 vPosition;
uniform vec3 uEye;
out vec4 oColor;

void main() { oColor = vec4(packDistance(distance(uEye, vPosition)), 0.0, 1.0); }
