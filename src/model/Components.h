#pragma once

#include "model/Translatable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace pelmora::model {

// The four cycles and the Average line, ordinals 1 to 5 in this fixed order.
enum class ComponentKind : int {
    Physical = 1,
    Emotional = 2,
    Intellectual = 3,
    Intuitional = 4,
    Average = 5,
};

inline constexpr int ComponentCount = 5;
inline constexpr int CycleCount = 4;

// Keys in both files and the English captions (texts::ComponentCaption gives
// the shown ones). Indexed by ordinal - 1.
inline constexpr std::array<std::string_view, ComponentCount> ComponentNames = {
    PELMORA_TRANSLATABLE("ShownWords", "Physical"), PELMORA_TRANSLATABLE("ShownWords", "Emotional"),
    PELMORA_TRANSLATABLE("ShownWords", "Intellectual"),
    PELMORA_TRANSLATABLE("ShownWords", "Intuitional"),
    PELMORA_TRANSLATABLE("ShownWords", "Average")};

constexpr int Ordinal(ComponentKind kind) {
    return static_cast<int>(kind);
}

// Index 0..4 of a component in per-component arrays (Physical = 0); the four
// cycles come first, so it also indexes per-cycle arrays.
constexpr std::size_t ComponentIndex(ComponentKind kind) {
    return static_cast<std::size_t>(Ordinal(kind) - 1);
}

constexpr std::string_view ComponentName(ComponentKind kind) {
    return ComponentNames[ComponentIndex(kind)];
}

// The shape of the curves: plain sine waves or the score-shifted wave.
enum class ShapeMode { Standard, Enhanced };

} // namespace pelmora::model
