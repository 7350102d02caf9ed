// What shaders of meshes start from. Unless the material has a keyword, small meshes may arrive already in world
// space, so positions and normals are only ever taken through the functions here.

#define MESH
#include "shaders/common"

#ifdef VERTEX
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec4 aFinish; // tinted, unlit, glossy, layer of paint
layout(location = 4) in vec4 aBaseColor;
layout(location = 5) in vec4 aGlow;   // _GlowColor, and _Whiteness in alpha
layout(location = 6) in vec4 aPivot;
layout(location = 7) in mat3x4 aToWorld;

#include "shaders/plants"

vec3 WorldPosition()
{
    return Bend(vec4(aPosition, 1.0) * aToWorld);
}

// As long as the object's scale.
vec3 WorldNormal()
{
    return vec4(aNormal, 0.0) * aToWorld;
}

// Each layer of paint is drawn a little nearer than the one beneath, so that eyes stay on top of their face.
vec4 SurfaceClipPosition(vec3 world)
{
    float nearer = aFinish.w * 255.0 * 0.02 * length(WorldNormal());
    return uViewProjection * vec4(world - uViewDirection * nearer, 1.0);
}

vec4 SurfaceColor()
{
    return aColor * mix(vec4(1.0), aBaseColor, aFinish.x);
}
#endif
