// The one rule by which the program shows text that can hold the bytes of a
// user's names (file names, paths, the status line): in the interface font
// and in the window title alike. Only for showing: names that are opened,
// compared or written to the standard streams keep their own bytes.
#pragma once

#include <utf8proc.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

enum ShownTextFlags : unsigned {
    // The program's own texts: a line feed stays a line break (a box's
    // paragraphs). Without it every control character is a sign, so a name
    // stays one row.
    kShownKeepBreaks = 1u,
    // ImGui's characters are 16 bits wide: a character above U+FFFF becomes
    // the missing-glyph box U+25A1 (which the interface font carries) rather
    // than ImGui's U+FFFD, the sign of bytes that are not UTF-8.
    kShownBoxAboveBmp = 2u,
};

namespace shown_text_detail {

// The number of bytes of the UTF-8 sequence the byte c leads (2 to 4) and
// the range its second byte must fall in, which rules out overlong forms
// (E0, F0), surrogates (ED) and code points above U+10FFFF (F4). Length 0 for
// a byte that leads no sequence: a continuation byte, C0, C1 and F5 to FF.
struct Lead {
    int length;
    unsigned char low, high;
};

inline Lead lead_of(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// The format characters (general category Cf) of Unicode 15.0.0, as the
// Unicode Character Database's extracted/DerivedGeneralCategory.txt lists
// them: first and last code point of each range. They show nothing (the
// soft hyphen, the zero-width space and joiners, the byte order mark, the
// tags) or reorder the text around them (the direction marks, embeddings,
// overrides and isolates).
constexpr uint32_t kFormatRanges[][2] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// A character that draws as nothing or that moves the characters around it
// where it stands in a name: a format character, the line separator U+2028
// and the paragraph separator U+2029 (which a font draws as nothing, where a
// line feed would break the row). Combining accents are not among them: the
// font draws them on the letter before.
inline bool unseen(uint32_t code) {
    if (code == 0x2028 || code == 0x2029) return true;
    for (const auto& range : kFormatRanges)
        if (code >= range[0] && code <= range[1]) return true;
    return false;
}

// The code point of a whole sequence of 2 to 4 bytes.
inline uint32_t code_of(const unsigned char* b, size_t length) {
    uint32_t code = b[0] & (length == 2 ? 0x1Fu : length == 3 ? 0x0Fu : 0x07u);
    for (size_t k = 1; k < length; ++k) code = code << 6 | (b[k] & 0x3Fu);
    return code;
}

// Appends a run of whole characters that are all shown (valid UTF-8, no
// sign among them) in Unicode's composed form (NFC). A letter and the
// accents after it, written decomposed as some file systems store names,
// are drawn as the one character they compose ("E" + U+0301 as É), as the
// same name written composed is: a combining accent drawn as a glyph of its
// own sits at a small letter's height, into a capital's top. The marks
// after a letter are taken in their canonical order; a letter and marks
// that compose no character stay as they are ("Q" + U+0301), and so does a
// run of characters below U+0300 alone (each byte below $CC), which Unicode
// leaves as it is: none of them composes with another or stands for
// another. A character that Unicode maps to another one alone is
// drawn as that one (the Angstrom sign U+212B as Å, the Ohm sign U+2126 as
// Ω, the Kelvin sign U+212A as K), so that names canonically the same are
// drawn alike. The runs are composed apart: no letter takes a mark across
// the sign of a stray byte, a control or a format character. Then each
// character above U+FFFF is the box under kShownBoxAboveBmp.
inline void append_composed(std::string* out, const char* run, size_t n, unsigned flags) {
    static constexpr char kBox[] = "\xE2\x96\xA1";   // U+25A1
    bool below_marks = true;
    for (size_t i = 0; i < n && below_marks; ++i) below_marks = static_cast<unsigned char>(run[i]) < 0xCC;
    utf8proc_uint8_t* composed = nullptr;
    const char* text = run;
    size_t length = n;
    if (!below_marks) {
        const utf8proc_ssize_t made =
            utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(run), static_cast<utf8proc_ssize_t>(n), &composed,
                         static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
        // Without memory for it the run is drawn as it is written.
        if (made >= 0 && composed) {
            text = reinterpret_cast<const char*>(composed);
            length = static_cast<size_t>(made);
        }
    }
    if (!(flags & kShownBoxAboveBmp)) {
        out->append(text, length);
    } else {
        for (size_t i = 0; i < length;) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (bytes == 4) out->append(kBox);
            else out->append(text + i, bytes);
            i += bytes;
        }
    }
    std::free(composed);
}

}  // namespace shown_text_detail

// The text as valid UTF-8 to be shown. Bytes that are not UTF-8 become
// U+FFFD, one for each maximal subpart of an ill-formed sequence (a sequence
// cut short is one, each other stray byte one), and the byte that broke a
// sequence starts afresh, so no character after it is lost. Each control
// character (U+0000 to U+001F, U+007F, U+0080 to U+009F) is one U+FFFD too,
// in its place, except a line feed under kShownKeepBreaks: a line feed or a
// carriage return in a file name would otherwise break its row in two or
// vanish. So is each character that would show nothing or turn the text
// around it (shown_text_detail::unseen), in every form: b<U+2028>x.sfc and
// b<U+202E>x.sfc are not drawn as bx.sfc, nor the second read backwards.
// The characters between those signs are drawn composed
// (shown_text_detail::append_composed): a name written decomposed is drawn
// as the same name written composed.
inline std::string shown_text(const char* text, unsigned flags) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
    std::string out;
    if (!text) return out;
    const size_t n = std::strlen(text);
    out.reserve(n + n / 2);
    const auto* b = reinterpret_cast<const unsigned char*>(text);
    // The run of shown characters since the last sign: [run, i).
    size_t run = 0;
    auto sign = [&](size_t at, size_t past) {
        shown_text_detail::append_composed(&out, text + run, at - run, flags);
        out += kReplacement;
        run = past;
    };
    for (size_t i = 0; i < n;) {
        if (b[i] < 0x80) {
            const bool control = b[i] < 0x20 || b[i] == 0x7F;
            if (control && !(b[i] == '\n' && (flags & kShownKeepBreaks))) sign(i, i + 1);
            ++i;
            continue;
        }
        // The lead byte and as many of the continuation bytes it needs as
        // follow it: a whole sequence is a character; otherwise the bytes
        // taken (at least the one) are one maximal subpart.
        const shown_text_detail::Lead lead = shown_text_detail::lead_of(b[i]);
        size_t taken = 1;
        while (static_cast<int>(taken) < lead.length && i + taken < n) {
            const unsigned char c = b[i + taken];
            const bool fits = taken == 1 ? c >= lead.low && c <= lead.high : (c & 0xC0) == 0x80;
            if (!fits) break;
            ++taken;
        }
        if (!lead.length || static_cast<int>(taken) != lead.length) sign(i, i + taken);
        else if (lead.length == 2 && b[i] == 0xC2 && b[i + 1] < 0xA0) sign(i, i + taken);  // C1 controls
        else if (shown_text_detail::unseen(shown_text_detail::code_of(b + i, taken))) sign(i, i + taken);
        i += taken;
    }
    shown_text_detail::append_composed(&out, text + run, n - run, flags);
    return out;
}
