// Figures and props: a lit and a shaded tone, a rim of _GlowColor on tinted pieces, a highlight on glossy ones.

#include "shaders/mesh"

VARYING vec4 vLit;
VARYING vec3 vShaded;
VARYING vec4 vNormal; // gloss in w

#ifdef VERTEX
const vec3 kShade = vec3(0.82, 0.79, 0.92);

void main()
{
    vec3 normal = normalize(WorldNormal());
    float edge = 1.0 - abs(dot(normal, uViewDirection));
    vec4 color = SurfaceColor();
    color.rgb += aGlow.rgb * aFinish.x * edge * edge * 0.5;
#ifdef _FRESNEL
    color.rgb += vec3(1.0, 0.92, 0.6) * edge * (0.75 + 0.35 * sin(uTime * 7.0));
#endif
    vec3 lit = color.rgb * mix(0.93 + 0.09 * dot(normal, uLightDirection), 1.0, aFinish.y);
    vec3 shaded = color.rgb * mix(kShade * (0.7 + 0.3 * color.rgb), vec3(1.0), aFinish.y);

    vLit = vec4(mix(lit, vec3(1.0), aGlow.a), color.a);
    vShaded = mix(shaded, vec3(1.0), aGlow.a);
    vNormal = vec4(normal, aFinish.z);
    gl_Position = SurfaceClipPosition(WorldPosition());
}
#endif

#ifdef FRAGMENT
void main()
{
    float light = dot(normalize(vNormal.xyz), uLightDirection);
    vec3 color = mix(vShaded, vLit.rgb, clamp((light - 0.26) * 14.0, 0.0, 1.0));
    color = mix(color, vec3(1.0), clamp((light - 0.97) * 120.0, 0.0, 0.6) * vNormal.w);
    fragColor = vec4(color, 1.0) * vLit.a;
}
#endif
