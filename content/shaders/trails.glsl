// Slime on the ground. The map holds how fresh each scheme's trail is; a trail narrows and breaks up as it dries.
#include "shaders/common"

VARYING vec2 vGround;

#ifdef VERTEX
void main()
{
    vGround = aPosition.xz;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _TrailsMap;
uniform vec4 _TrailsMapParams; // the corner and the size of the ground that the map covers
uniform vec4 _RedChanelColor;
uniform vec4 _GreenChanelColor;
uniform float _TrailsEnabled;

const float kEdge = 0.45;
const float kOpacity = 0.55;

void main()
{
    vec2 fresh = texture(_TrailsMap, (vGround - _TrailsMapParams.xy) / _TrailsMapParams.zw).rg * _TrailsEnabled;
    vec2 wave = abs(fract(vGround * 0.8 + vGround.yx * vec2(0.37, -0.29)) * 2.0 - 1.0);
    vec2 blob = smoothstep(0.0, 1.0, wave);
    float depth = max(fresh.r, fresh.g) + (blob.x + blob.y - 1.0) * 0.16 - kEdge;
    vec3 color = mix(_RedChanelColor.rgb, _GreenChanelColor.rgb, clamp((fresh.g - fresh.r) * 12.0 + 0.5, 0.0, 1.0));
    fragColor = vec4(color, 1.0) * kOpacity * clamp(depth * 30.0, 0.0, 1.0);
}
#endif
