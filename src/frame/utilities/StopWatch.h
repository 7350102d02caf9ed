#pragma once

namespace game {

/// Adds up frame times towards a repeated action: a scan, a reload, a cooldown.
struct StopWatch {
    float Time = 0.0f; // seconds
    bool IsActive = true;

    void Tick(float delta) { Time += IsActive ? delta : 0.0f; }
    bool Check(float threshold) const { return threshold <= Time; }
    void Reset() { Time = 0.0f; }
    void Pause() { IsActive = false; }
    void Resume() { IsActive = true; }
};

} // namespace game
