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
  // Glyphs are set on whole pixels at the size they were rasterised at, so each pixel reads one texel.
  ivec2 atlasSize = textureSize(uGlyphs, 0);
  float ink = texelFetch(uGlyphs, clamp(ivec2(vUv * vec2(atlasSize)), ivec2(0), atlasSize - 1), 0).r;
  float coverage = vShape.x > 0.0 ? boxCoverage() : min(1.15 * ink, 1.0);
  oColor = premultiplied(vColor.rgb, vColor.a * coverage);
}
