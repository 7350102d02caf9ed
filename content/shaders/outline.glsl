// The inside of a mesh's hull, pushed out by _Width, in _BaseColor.

#include "shaders/mesh"

flat VARYING vec4 vColor;

#ifdef VERTEX
uniform float _Width;

const float kClearOfGround = 0.25;
const float kClearance = 0.006;

void main()
{
    vColor = vec4(aBaseColor.rgb + aGlow.rgb * 0.15, 1.0);

    // What the push would sink into the ground slides back out along the line of sight.
    vec3 push = WorldNormal() * _Width;
    float sunk = max(kClearance - aFinish.w * kClearOfGround - push.y, 0.0);
    push -= uViewDirection * sunk / max(-uViewDirection.y, 0.7);
    gl_Position = uViewProjection * vec4(WorldPosition() + push, 1.0);
}
#endif

#ifdef FRAGMENT
void main()
{
    fragColor = vColor;
}
#endif
