// A soft-edged disc in the vertices' colour times _BaseColor, filling its quad.

#include "shaders/common"

VARYING vec2 vOffset;
flat VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _BaseColor;

void main()
{
    vec4 color = aColor * _BaseColor;
    vOffset = aUv * 2.0 - 1.0;
    vColor = Premultiplied(color);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
void main()
{
    fragColor = vColor * (1.0 - smoothstep(0.45, 1.0, dot(vOffset, vOffset)));
}
#endif
