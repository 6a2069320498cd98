/*
 * Writes a text and its runs as one p element per line, with the line's runs inside it as nested
 * font, a, b, i and u elements. The runs must cover the text in order, which is checked first
 * because the loops index them on that basis. A run that spans a newline is closed at the line's
 * end and opened again in the next paragraph.
 */
#include "rt/text/HtmlWriter.h"

#include "rt/errors/ArgumentError.h"
#include "rt/text/TextFormat.h"
#include "rt/text/Utf32.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace rt::text {
namespace {

void escape(std::string& out, std::u32string_view text) {
    for (char32_t c : text) {
        switch (c) {
            case U'<': out += "&lt;"; break;
            // HtmlReader ends a tag at the first '>', even between quotes, so attribute values
            // need this as much as text does.
            case U'>': out += "&gt;"; break;
            case U'&': out += "&amp;"; break;
            case U'"': out += "&quot;"; break;
            default: appendUtf8(out, c);
        }
    }
}

std::string numberText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

void openRun(std::string& out, const TextFormat& f) {
    out += "<font";
    if (f.font) {
        out += " face=\"";
        escape(out, toUtf32(*f.font));
        out += '"';
    }
    if (f.size) out += " size=\"" + numberText(*f.size) + '"';
    if (f.color) {
        char buffer[16];
        // Six digits with leading zeros, as HtmlReader takes no other length: 0xFF becomes
        // #0000FF.
        std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(*f.color & 0xFFFFFF));
        out += std::string(" color=\"") + buffer + '"';
    }
    out += '>';
    if (f.url && !f.url->empty()) {
        out += "<a href=\"";
        escape(out, toUtf32(*f.url));
        out += '"';
        if (f.target && !f.target->empty()) {
            out += " target=\"";
            escape(out, toUtf32(*f.target));
            out += '"';
        }
        out += '>';
    }
    if (f.bold.value_or(false)) out += "<b>";
    if (f.italic.value_or(false)) out += "<i>";
    if (f.underline.value_or(false)) out += "<u>";
}

// Mirrors openRun in reverse and must test the same conditions: HtmlReader ends inner elements
// along with an outer one, and shows a closing tag that matches nothing as text.
void closeRun(std::string& out, const TextFormat& f) {
    if (f.underline.value_or(false)) out += "</u>";
    if (f.italic.value_or(false)) out += "</i>";
    if (f.bold.value_or(false)) out += "</b>";
    if (f.url && !f.url->empty()) out += "</a>";
    out += "</font>";
}

// The values a run shows; paragraph values are written on the paragraph.
TextFormat runValues(const TextFormat& f) {
    TextFormat r;
    r.font = f.font;
    r.size = f.size;
    r.color = f.color;
    r.bold = f.bold;
    r.italic = f.italic;
    r.underline = f.underline;
    r.url = f.url;
    r.target = f.target;
    return r;
}

bool coversInOrder(const std::u32string& text, const std::vector<FormatRun>& runs) {
    std::size_t at = 0;
    for (const auto& run : runs) {
        if (run.begin != at || run.end <= run.begin) return false;
        at = run.end;
    }
    return at == text.size();
}

}  // namespace

std::string HtmlWriter::write(const std::u32string& text, const std::vector<FormatRun>& runs) {
    if (!coversInOrder(text, runs)) throw ArgumentError("format runs do not cover the text");
    std::string out;
    std::size_t r = 0;  // the run of character i
    std::size_t i = 0;
    while (true) {
        const std::size_t end = std::min(text.find(U'\n', i), text.size());
        while (r < runs.size() && runs[r].end <= i) ++r;
        out += "<p align=\"";
        // An empty last line can lie past the last run; it gets "left".
        out += r < runs.size() && runs[r].format.align ? *runs[r].format.align : "left";
        out += "\">";
        for (std::size_t k = i; k < end;) {
            // Neighbouring runs that differ only in paragraph values make one run here.
            const TextFormat values = runValues(runs[r].format);
            // While stop is short of end another run must follow, since the runs cover the text,
            // so looking at r + 1 stays in range.
            std::size_t stop = std::min(runs[r].end, end);
            while (stop < end && runValues(runs[r + 1].format) == values) stop = std::min(runs[++r].end, end);
            openRun(out, values);
            escape(out, std::u32string_view(text).substr(k, stop - k));
            closeRun(out, values);
            k = stop;
            // At the line's end r stays, as its run may go on past the newline; the skip at the
            // top of the outer loop decides.
            if (k < end) ++r;
        }
        out += "</p>";
        // Tested after the paragraph is written, so empty text gives one empty paragraph and a
        // trailing newline gives an empty last one.
        if (end == text.size()) break;
        i = end + 1;
    }
    return out;
}

}  // namespace rt::text
