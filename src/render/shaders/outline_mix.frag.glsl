// The passes of the outline effect. Its accumulators hold only the glows, premultiplied.
in vec2 vUv;
uniform sampler2D _MainTex, _WhiteTex, _BlurTex, _AddTex, _SecDepth, _DSD, _CameraDepth;
uniform vec4 _OutlineColor, _TexSize, _DTexelOffset;
uniform float _Mult, _MinZ;
out vec4 oColor;

// Packed distances must not be filtered.
float distanceAt(sampler2D image, vec2 uv) {
  ivec2 size = textureSize(image, 0);
  return unpackDistance(texelFetch(image, clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1), 0));
}

// Over the neighbouring texels too, so that an object does not hide its own edge.
float farthestAround(sampler2D image) {
  return max(max(distanceAt(image, vUv + _DTexelOffset.xy), distanceAt(image, vUv - _DTexelOffset.xy)),
             max(max(distanceAt(image, vUv + _DTexelOffset.zw), distanceAt(image, vUv - _DTexelOffset.zw)),
                 distanceAt(image, vUv)));
}

void main() {
#if PASS == 0 || PASS == 1 || PASS == 4 || PASS == 5
  vec4 below = picture(_MainTex, vUv);
  float inside = texture(_WhiteTex, vUv).r;
#if PASS == 1 || PASS == 5
  inside = smoothstep(0.1, 0.9, inside);  // Rounds off the steps of a half-size silhouette.
#endif
#if PASS >= 4
  below *= 1.0 - inside;
#endif
  float glow = min(texture(_BlurTex, vUv).r * _Mult, 1.0) * (1.0 - inside);
  oColor = over(premultiplied(_OutlineColor.rgb, _OutlineColor.a * glow), below);
#elif PASS == 2
  oColor = vec4(0.0);
#elif PASS == 3
  oColor = over(texture(_AddTex, vUv), picture(_MainTex, vUv));
#elif PASS == 8 || PASS == 12
  oColor = texture(_MainTex, vUv) * step(distanceAt(_SecDepth, vUv), farthestAround(_CameraDepth) + _MinZ);
#elif PASS == 11
  oColor = vec4(packDistance(farthestAround(_CameraDepth)), 0.0, 1.0);
#elif PASS == 13
  oColor = texture(_MainTex, vUv) * step(distanceAt(_SecDepth, vUv), farthestAround(_DSD) + _MinZ);
#else
  oColor = picture(_MainTex, vUv);
#endif
}
