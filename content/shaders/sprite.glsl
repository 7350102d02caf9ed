// _MainTex times the vertices' colour times _BaseColor.

#include "shaders/common"

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _BaseColor;

void main()
{
    vec4 color = aColor * _BaseColor;
    vUv = aUv;
    vColor = Premultiplied(color);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main()
{
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
