in vec2 vUv;
flat in vec4 vShape, vColor;  // See UiVertex.
uniform sampler2D uGlyphs;
out vec4 oColor;

float boxCoverage() {
  vec2 fromCorner = abs(vUv) - vShape.xy + vShape.z;
  float outside = length(max(fromCorner, 0.0)) + min(max(fromCorner.x, fromCorner.y), 0.0) - vShape.z;
  float hollow = vShape.w > 0.0 ? clamp(0.5 - outside - vShape.w, 0.0, 1.0) : 0.0;
  return clamp(0.5 - outside, 0.0, 1.0) - hollow;
}

void main() {
  float coverage = vShape.x > 0.0 ? boxCoverage() : min(1.15 * textureLod(uGlyphs, vUv, 0.0).r, 1.0);
  oColor = premultiplied(vColor.rgb, vColor.a * coverage);
}
