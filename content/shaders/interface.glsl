// Everything in the interface, so that a screen can be one draw call. aExtra1.x chooses the shading; see Painter.

#include "shaders/common"

VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec4 vPaint;
flat VARYING vec4 vShading;

#ifdef VERTEX
void main()
{
    vUv = aUv;
    vColor = Premultiplied(aColor);
    vPaint = aExtra0;
    vShading = aExtra1;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

const float kSolid = 0.0;
const float kPicture = 1.0;
const float kFace = 2.0;
const vec3 kInk = vec3(0.14, 0.11, 0.23);
const float kFieldPerTexel = 0.5 / 16.0; // Font::kSpreadPixels

// Mid grey becomes the paint. Darker greys become a richer shade of it and then ink, lighter ones go towards white.
vec3 Painted(float grey, vec3 paint)
{
    vec3 shade = mix(paint * paint * 0.62, kInk, 0.16);
    vec3 light = 1.0 - (1.0 - paint) * (1.0 - paint) * 0.6;
    vec4 steps = clamp(grey * 4.0 - vec4(0.0, 1.0, 2.0, 3.0), 0.0, 1.0);
    return mix(mix(mix(mix(kInk, shade, steps.x), paint, steps.y), light, steps.z), vec3(1.0), steps.w);
}

void main()
{
    vec4 texel = texture(_MainTex, vUv);
    float texelsPerPixel = length(dFdx(vUv)) * float(textureSize(_MainTex, 0).x);

    if (vShading.x == kSolid) {
        fragColor = vColor;
    } else if (vShading.x == kPicture) {
        vec3 painted = Painted(texel.g / max(texel.a, 0.001), vPaint.rgb) * texel.a;
        fragColor = vec4(mix(texel.rgb, painted, vPaint.a), texel.a) * vColor;
    } else {
        float pixel = texelsPerPixel * kFieldPerTexel;
        float field = texel.a;
        float hollow = 0.0;
        if (vShading.x != kFace) {
            // Hollow under the face, which would otherwise darken as the text fades.
            hollow = clamp((field - vShading.z) / pixel - 0.5, 0.0, 1.0) * step(vColor.a, 0.999);
            field = max(field, textureLod(_MainTex, vUv + vec2(0.0, vShading.w), 0.0).a);
        }
        fragColor = vColor * clamp((field - vShading.y) / pixel + 0.5, 0.0, 1.0) * (1.0 - hollow);
    }
}
#endif
