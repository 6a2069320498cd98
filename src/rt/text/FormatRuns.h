#pragma once

#include "rt/text/FormatRun.h"
#include "rt/text/TextFormat.h"

#include <cstddef>
#include <vector>

namespace rt::text {

// The formats of a text as runs: in order, from character 0 without gaps, none empty, and no
// two neighbours with equal formats, so there are never more runs than format changes + 1.
// Ranges are in characters, end exclusive; callers keep them inside length().
class FormatRuns {
public:
    const std::vector<FormatRun>& runs() const { return runs_; }
    std::size_t length() const { return runs_.empty() ? 0 : runs_.back().end; }

    void clear() { runs_.clear(); }
    // count characters, all in one run of the format.
    void assign(std::size_t count, const TextFormat& format);
    // count more characters of the format, joined to the last run when it has the same one.
    void append(std::size_t count, const TextFormat& format);
    // Every run takes those values from `from`; for runs known to share them, as a cheap overlay.
    void takeValues(const TextFormat& from, TextFormat::Members members);
    // Overlays `over` on the characters of [begin, end). False when no format changed.
    bool overlay(std::size_t begin, std::size_t end, const TextFormat& over);
    // The values every character of the non-empty [begin, end) shares.
    TextFormat common(std::size_t begin, std::size_t end) const;
    // The index of the run that holds the character; runs().size() past the end.
    std::size_t runAt(std::size_t character) const;

private:
    // Cuts a run in two before the character.
    void splitAt(std::size_t run, std::size_t character);
    // Joins neighbours with equal formats among the runs [from, to].
    void joinEqual(std::size_t from, std::size_t to);

    std::vector<FormatRun> runs_;
};

}  // namespace rt::text
