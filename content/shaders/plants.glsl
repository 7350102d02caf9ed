// How the wind, and whoever wades by, bend a mesh that has their keywords. Its foot stays put and its tips move most.

#ifdef _WIND_INFLUENCE
uniform vec4 _wind_dir;    // direction, speed
uniform vec4 _wind_swing;  // strength and rate of the stutter, rate and reach of the sway
uniform vec4 _wind_wiggle; // reach of branches, reach and rate of leaves

vec3 WindOffset(vec3 world)
{
    float phase = uTime * _wind_dir.w * 0.5 - dot(world, _wind_dir.xyz) * 0.7;
    float sway = 0.4 + sin(phase * _wind_swing.z) + _wind_swing.x * sin(phase * 5.0 * _wind_swing.y);
    float flutter = sin(uTime * _wind_wiggle.z * 3.0 + world.x * 9.0 + world.z * 7.0);
    return _wind_dir.xyz * sway * _wind_swing.w + _wind_dir.zyx * flutter * (_wind_wiggle.x + _wind_wiggle.y * 0.3);
}
#endif

#ifdef _INTERACTABLE
uniform sampler2D _InteractionVectorField; // which way (rg) and how hard (b)
uniform vec4 _InteractionPosition;         // and the radius

vec3 WadingOffset(vec3 world)
{
    vec2 uv = (world.xz - _InteractionPosition.xz) / max(_InteractionPosition.w, 0.001) * 0.5 + 0.5;
    vec3 field = textureLod(_InteractionVectorField, uv, 0.0).rgb;
#ifdef _SQUASHING
    return vec3(0.0, -0.85, 0.0) * field.b;
#else
    return vec3(field.r * 2.0 - 1.0, -0.5, field.g * 2.0 - 1.0) * field.b;
#endif
}
#endif

vec3 Bend(vec3 world)
{
    float height = max(world.y - aPivot.y, 0.0);
#ifdef _WIND_INFLUENCE
    world += WindOffset(world) * height;
#endif
#ifdef _INTERACTABLE
    world += WadingOffset(world) * min(height, aPivot.w);
#endif
    return world;
}
