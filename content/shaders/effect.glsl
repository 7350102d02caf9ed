// Particles, sprites, lines, trails and decals. All that sets one apart from the next is in its vertices, so they
// share a draw call: aExtra0.x is 1 for light that only adds, aExtra1 colours the pure white of the sprite.
#include "shaders/common"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vHighlight;
VARYING float vCover;

#ifdef VERTEX
void main()
{
    vUv = aUv;
    vColor = aColor;
    vHighlight = aExtra1;
    vCover = 1.0 - aExtra0.x;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main()
{
    vec4 texel = texture(_MainTex, vUv);
    float shine = vHighlight.a * smoothstep(0.92, 0.98, texel.b);
    vec3 tint = mix(vColor.rgb, vHighlight.rgb, shine);
    fragColor = vec4(texel.rgb * tint, texel.a * vCover) * vColor.a;
}
#endif
