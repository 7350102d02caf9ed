#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// One character as a distance field: 128 on its edge, rising inwards. Rows run from the top.
struct GlyphField {
    int width = 0;
    int height = 0;
    int left = 0; // pixels from the pen
    int top = 0;  // pixels above the baseline
    std::vector<std::uint8_t> distances;
};

/// The typeface of all lettering. Lengths are in ems.
class Font {
public:
    static constexpr int kPixelsPerEm = 56;
    static constexpr int kSpreadPixels = 16;
    /// How far from its edge a field still tells the distance.
    static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kPixelsPerEm;
    /// Tighter than the face's own, and placed so that capitals and digits sit in the middle of a line.
    static constexpr float kAscent = 0.95f;
    static constexpr float kDescent = 0.22f;

    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Advance(char32_t code) const;
    GlyphField Rasterize(char32_t code) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace engine
