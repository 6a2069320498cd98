/*
 * Keeps the formats of a text as sorted, gapless runs and changes them by splitting, overlaying
 * and joining. An overlay finds its first run by binary search, cuts the runs that the range's
 * ends fall in, changes those inside, then joins neighbours that became equal, so that no two
 * neighbours match afterwards.
 */
#include "rt/text/FormatRuns.h"

#include <algorithm>
#include <utility>

namespace rt::text {

void FormatRuns::assign(std::size_t count, const TextFormat& format) {
    if (count == 0) {
        runs_.clear();
        return;
    }
    // The run left from the last text is reused: new text comes far more often than new runs.
    runs_.resize(1);
    runs_[0].begin = 0;
    runs_[0].end = count;
    runs_[0].format = format;
}

void FormatRuns::append(std::size_t count, const TextFormat& format) {
    if (count == 0) return;
    if (!runs_.empty() && runs_.back().format == format) {
        runs_.back().end += count;
        return;
    }
    const std::size_t at = length();
    runs_.push_back({at, at + count, format});
}

void FormatRuns::takeValues(const TextFormat& from, TextFormat::Members members) {
    // Joins nothing, so the values taken must not make two neighbours equal.
    for (auto& run : runs_) run.format.takeValues(from, members);
}

bool FormatRuns::overlay(std::size_t begin, std::size_t end, const TextFormat& over) {
    if (begin >= end) return false;
    const std::size_t from = runAt(begin);
    bool changed = false;
    std::size_t k = from;
    for (; k < runs_.size() && runs_[k].begin < end; ++k) {
        // Overlaying [3, 6) on a single run [0, 10) cuts at 3, steps to [3, 10), then cuts at 6,
        // which leaves [3, 6) to change.
        if (runs_[k].begin < begin || runs_[k].end > end) {
            // A run that an end of the range cuts is split only when its inside changes.
            if (runs_[k].format.holds(over)) continue;
            if (runs_[k].begin < begin) {
                splitAt(k, begin);
                ++k;  // to the part inside
            }
            if (runs_[k].end > end) splitAt(k, end);
        }
        changed |= runs_[k].format.overlay(over);
    }
    // k is now the first run past the range, if there is one. It and the run before the range are
    // included, since either may now equal its changed neighbour.
    if (changed) joinEqual(from > 0 ? from - 1 : 0, std::min(k, runs_.size() - 1));
    return changed;
}

TextFormat FormatRuns::common(std::size_t begin, std::size_t end) const {
    const std::size_t last = runAt(end - 1);
    std::size_t k = runAt(begin);
    TextFormat shared = runs_[k].format;
    while (++k <= last) shared = shared.common(runs_[k].format);
    return shared;
}

std::size_t FormatRuns::runAt(std::size_t character) const {
    // Finds the first run that ends after the character: with runs [0, 3) and [3, 6), character 3
    // is in the second.
    const auto holding = std::upper_bound(runs_.begin(), runs_.end(), character,
                                          [](std::size_t c, const FormatRun& run) { return c < run.end; });
    return static_cast<std::size_t>(holding - runs_.begin());
}

void FormatRuns::splitAt(std::size_t run, std::size_t character) {
    FormatRun tail{character, runs_[run].end, runs_[run].format};
    runs_[run].end = character;
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(run) + 1, std::move(tail));
}

void FormatRuns::joinEqual(std::size_t from, std::size_t to) {
    // kept is the last run settled so far; later ones either extend it or move down behind it, and
    // the leftovers are erased in one go.
    std::size_t kept = from;
    for (std::size_t k = from + 1; k <= to; ++k) {
        if (runs_[k].format == runs_[kept].format) {
            runs_[kept].end = runs_[k].end;
        } else if (++kept != k) {
            runs_[kept] = std::move(runs_[k]);
        }
    }
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(kept) + 1,
                runs_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
}

}  // namespace rt::text
