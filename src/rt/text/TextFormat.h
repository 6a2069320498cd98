#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt::text {

// Character and paragraph formatting. An unset value inherits: applying a format changes only
// the values it sets.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::optional<std::string> align;  // "left", "center", "right", "justify"
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    // The values as bits, in declaration order: what overlayChanges answers and takeValues takes.
    using Members = std::uint16_t;

    // Takes every value that `over` sets; false when it held them all already.
    bool overlay(const TextFormat& over) { return overlayChanges(over) != 0; }
    // As overlay; answers the values that changed.
    Members overlayChanges(const TextFormat& over);
    // Takes those values from `from`.
    void takeValues(const TextFormat& from, Members members);
    // Every value set.
    bool complete() const;
    // This format with every value that `over` sets taken from it.
    TextFormat overlaid(const TextFormat& over) const;
    // True when every value that `values` sets is the same here: overlaying it changes nothing.
    bool holds(const TextFormat& values) const;
    // The values this format and `other` share; values that differ are unset.
    TextFormat common(const TextFormat& other) const;

    // What a field starts with: every value set.
    static TextFormat fieldDefaults();

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace rt::text
