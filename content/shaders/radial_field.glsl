// A push away from the middle that dies out at the edge: its direction in red and green, its strength in blue.

#include "shaders/common"

VARYING vec2 vOffset;

#ifdef VERTEX
void main()
{
    vOffset = aUv * 2.0 - 1.0;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
void main()
{
    float reach = length(vOffset);
    vec2 direction = vOffset / max(reach, 0.05);
    fragColor = vec4(direction * 0.5 + 0.5, 1.0 - smoothstep(0.4, 0.98, reach), 1.0);
}
#endif
