// The inside of a mesh's hull, pushed out by _Width, in _BaseColor.

#include "shaders/mesh"

flat VARYING vec4 vColor;

#ifdef VERTEX
uniform float _Width;

void main()
{
    vColor = vec4(aBaseColor.rgb + aGlow.rgb * 0.15, 1.0);
    gl_Position = uViewProjection * vec4(WorldPosition() + WorldNormal() * _Width, 1.0);
}
#endif

#ifdef FRAGMENT
void main()
{
    fragColor = vColor;
}
#endif
