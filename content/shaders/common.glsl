// What every shader starts from. Colours that blend are written premultiplied by their alpha.

uniform mat4 uViewProjection;
uniform vec3 uViewDirection;
uniform vec3 uLightDirection; // towards the light, which stands over the camera's left shoulder
uniform float uTime;          // seconds of game time

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;

#ifndef MESH
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aExtra0;
layout(location = 4) in vec4 aExtra1;
#endif
#endif

#ifdef FRAGMENT
#define VARYING in

out vec4 fragColor;
#endif

vec4 Premultiplied(vec4 color)
{
    return vec4(color.rgb * color.a, color.a);
}
