// Reading and checking the routine listings (the format is in listing.h).
#include "listing.h"
#include "opcodes65816.h"

#include "kit_cycles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>

namespace listing {

using namespace op65816;

std::string addr_text(uint32_t a24) {
    char b[16];
    std::snprintf(b, sizeof b, "$%02X:%04X", a24 >> 16 & 0xFF, a24 & 0xFFFF);
    return b;
}

bool is_identifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

uint32_t canonical(uint32_t a24) {
    uint32_t bank = a24 >> 16, off = a24 & 0xFFFF;
    if (!(bank & 0x40) && off >= 0x8000) bank |= 0x80;
    return bank << 16 | off;
}

uint32_t advance(uint32_t a24, size_t n) {
    return (a24 & 0xFF0000) | ((a24 + static_cast<uint32_t>(n)) & 0xFFFF);
}

namespace {

std::string hex(unsigned v, int digits) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*X", digits, v);
    return b;
}

// ---- Text helpers ---------------------------------------------------------------

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool starts_with(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

bool is_ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool is_upper_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// "$HHHH" (template bank) or "$BB:HHHH".
bool parse_dollar_address(const std::string& s, uint32_t& value, bool& templ) {
    auto hexrun = [](const std::string& t) {
        for (char c : t)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        return !t.empty();
    };
    if (s.size() == 5 && s[0] == '$' && hexrun(s.substr(1))) {
        value = static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        templ = true;
        return true;
    }
    if (s.size() == 8 && s[0] == '$' && s[3] == ':' && hexrun(s.substr(1, 2)) && hexrun(s.substr(4))) {
        value = static_cast<uint32_t>(std::stoul(s.substr(1, 2), nullptr, 16) << 16 |
                                      std::stoul(s.substr(4), nullptr, 16));
        templ = false;
        return true;
    }
    return false;
}

// An integer literal (0x.. or decimal, optional u/l suffixes).
bool parse_int(std::string s, uint64_t& v) {
    while (!s.empty() && (s.back() == 'u' || s.back() == 'U' || s.back() == 'l' || s.back() == 'L')) s.pop_back();
    if (s.empty()) return false;
    int base = 10;
    size_t i = 0;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) base = 16, i = 2;
    v = 0;
    for (; i < s.size(); ++i) {
        int d;
        char c = s[i];
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) d = std::toupper(c) - 'A' + 10;
        else return false;
        v = v * base + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) return false;
    }
    return true;
}

// Splits at the top-level separator (outside (), {}, []).
std::vector<std::string> split_top(const std::string& s, char sep) {
    std::vector<std::string> out;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        else if (c == ')' || c == '}' || c == ']') --depth;
        else if (c == sep && depth == 0) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(s.substr(start));
    return out;
}

// Removes the parentheses that enclose the whole expression.
std::string strip_parens(std::string s) {
    while (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        int depth = 0;
        bool whole = true;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '(') ++depth;
            else if (s[i] == ')' && --depth == 0 && i + 1 != s.size()) whole = false;
        }
        if (!whole) break;
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

std::string no_space(const std::string& s) {
    std::string o;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '\\') o += c;
    return o;
}

std::string stem_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ops_text(const std::vector<uint8_t>& ops) {
    std::string s;
    for (uint8_t o : ops) s += (s.empty() ? "" : " ") + hex(o, 2);
    return s.empty() ? "(none)" : s;
}

// ---- Files -----------------------------------------------------------------------

struct Ctx {
    std::vector<std::string>* errors;
    void error(const std::string& path, int line, const std::string& what) {
        errors->push_back(path + ":" + std::to_string(line) + ": " + what);
    }
};

// The words of an extent line after its range: "up to the next label
// LABEL" (after an optional comma) gives LABEL, the label whose start fixes
// the end; any other words state the end ("").
std::string next_label_of_extent(std::string words) {
    if (starts_with(words, ",")) words = trim(words.substr(1));
    const std::string form = "up to the next label";
    if (!starts_with(words, form) || (words.size() > form.size() && words[form.size()] != ' ')) return "";
    size_t b = std::min(words.size(), form.size() + 1), e = b;
    while (e < words.size() && is_ident_char(words[e])) ++e;
    // A line that names no label still says so: "?" fails the label check.
    return e > b ? words.substr(b, e - b) : "?";
}

// Annotations: "// word args // word args ...".
bool parse_notes(const std::string& text, std::vector<Note>& out, int line, std::string& why) {
    size_t p = 0;
    while ((p = text.find("//", p)) != std::string::npos) {
        size_t e = text.find("//", p + 2);
        std::string one = trim(text.substr(p + 2, e == std::string::npos ? std::string::npos : e - p - 2));
        p = e == std::string::npos ? text.size() : e;
        if (one.empty()) continue;
        Note n;
        n.line = line;
        size_t q = 0;
        while (q < one.size()) {
            while (q < one.size() && one[q] == ' ') ++q;
            if (q >= one.size()) break;
            size_t r = one.find(' ', q);
            std::string tok = one.substr(q, r == std::string::npos ? std::string::npos : r - q);
            if (n.word.empty()) n.word = tok;
            else n.args.push_back(tok);
            q = r == std::string::npos ? one.size() : r;
        }
        static const char* const kWords[] = {"block",     "cycles",     "widths",    "targets",       "host",
                                             "host_value", "interpret", "yield_at_entry", "mend", "reread", "host_branch", "long_call",
                                             "hold_if", "host_after", "host_around", "host_ask", "host_jump",
                                             "host_load", "host_combine", "host_combine_after", "by_index"};
        bool known = false;
        for (const char* w : kWords) known = known || n.word == w;
        if (!known)
            return why = "unknown annotation \"" + n.word + "\" (block, cycles N, widths mW xW, targets L..., host NAME, host_value NAME, interpret, yield_at_entry, mend NAME $AAAA, reread [N], host_branch NAME $AAAA, hold_if NAME, host_after NAME, host_around NAME NAME, host_ask NAME N, host_jump NAME LABEL..., long_call $AAAA, host_load NAME, host_combine NAME B C, host_combine_after NAME C, by_index)",
                   false;
        out.push_back(n);
    }
    return true;
}

// A listing line: "$BB:AAAA  XX XX  TEXT" after the comment's leading spaces.
// Returns false (with a reason) when the line is a listing line that does
// not parse; sets is_listing when the line is meant as one.
bool parse_listing_line(const std::string& content, bool& is_listing, Instr& in, std::string& text,
                        std::string& why) {
    is_listing = false;
    size_t i = 0;
    while (i < content.size() && content[i] == ' ') ++i;
    if (i == 0 || i >= content.size() || content[i] != '$') return true;
    if (content.size() < i + 9 || content[i + 3] != ':') return true;
    for (size_t k : {1, 2, 4, 5, 6, 7})
        if (!std::isxdigit(static_cast<unsigned char>(content[i + k]))) return true;
    if (content[i + 8] != ' ') return true;
    is_listing = true;
    std::string a = content.substr(i + 1, 2) + content.substr(i + 4, 4);
    for (char c : a)
        if (!is_upper_hex(c)) return why = "the address must be upper-case hex", false;
    in.addr24 = static_cast<uint32_t>(std::stoul(a, nullptr, 16));
    size_t p = i + 8;
    if (content.compare(p, 2, "  ") != 0 || p + 2 >= content.size() || content[p + 2] == ' ')
        return why = "two spaces must separate the address from the bytes", false;
    p += 2;
    in.bytes.clear();
    for (;;) {
        if (p + 2 > content.size() || !is_upper_hex(content[p]) || !is_upper_hex(content[p + 1]))
            return why = "the bytes must be two-digit upper-case hex separated by single spaces", false;
        in.bytes.push_back(static_cast<uint8_t>(std::stoul(content.substr(p, 2), nullptr, 16)));
        p += 2;
        if (p < content.size() && content[p] == ' ' && p + 1 < content.size() && content[p + 1] != ' ') {
            ++p;
            continue;
        }
        break;
    }
    if (content.compare(p, 2, "  ") != 0) return why = "at least two spaces must separate the bytes from the text", false;
    text = trim(content.substr(p));
    if (text == ".db") {
        if (in.bytes.size() > 16) return why = "a data line has at most sixteen bytes", false;
        in.data = true;
        return true;
    }
    if (in.bytes.size() > 4) return why = "an instruction has at most four bytes", false;
    // Annotations follow the text after "//".
    size_t note = text.find("//");
    if (note != std::string::npos) {
        std::string notes = text.substr(note);
        text = trim(text.substr(0, note));
        if (!parse_notes(notes, in.notes, in.line, why)) return false;
    }
    if (text.empty()) return why = "the instruction text is missing", false;
    return true;
}

// "none", or addresses ($BB:AAAA or $BB:AAAA-$AAAA), the choice in words and
// the tag at the end.
// The leading words of a line shaped $BB:AAAA or $BB:AAAA-$AAAA (a range in
// one bank), read into ranges; p ends at the first other word. False with a
// reason (form: how the line reads) on a malformed address.
bool parse_leading_ranges(const std::string& rest, size_t& p, std::vector<std::pair<uint32_t, uint32_t>>& ranges,
                          const char* form, std::string& why) {
    p = 0;
    // The addresses: the leading words shaped $BB:AAAA (the words are text after them).
    while (p + 4 < rest.size() && rest[p] == '$' && rest[p + 3] == ':') {
        size_t e = rest.find(' ', p);
        std::string tok = rest.substr(p, e == std::string::npos ? std::string::npos : e - p);
        // Punctuation after the address ends it ("gap: $80:CA8A-$CC85: ...").
        while (!tok.empty() && (tok.back() == ':' || tok.back() == ',' || tok.back() == ';')) tok.pop_back();
        std::string first = tok.substr(0, 8), last = tok.size() > 8 ? tok.substr(8) : "";
        uint32_t a = 0, b = 0;
        bool t1 = false, t2 = false;
        // The range's end is $AAAA in the same bank (or written $BB:AAAA with that bank).
        if (!parse_dollar_address(first, a, t1) || t1 ||
            (!last.empty() && (last[0] != '-' || !parse_dollar_address(last.substr(1), b, t2) ||
                               (!t2 && (b >> 16) != (a >> 16)))))
            return why = "\"" + tok + "\" is not an address $BB:AAAA or a range $BB:AAAA-$AAAA" + form, false;
        b &= 0xFFFF;
        for (char c : tok)
            if (std::islower(static_cast<unsigned char>(c))) return why = "addresses are upper-case hex" + std::string(form), false;
        b = last.empty() ? a : (a & 0xFF0000) | b;
        if (b < a) return why = "the range " + tok + " ends before it starts", false;
        ranges.push_back({a, b});
        p = e == std::string::npos ? rest.size() : e + 1;
        while (p < rest.size() && rest[p] == ' ') ++p;
    }
    return true;
}

bool parse_free_bytes(const std::string& rest, FreeBytes& fb, std::string& why) {
    const char* const form = " (the line reads \"free bytes: none\" or \"free bytes: $BB:AAAA[-$AAAA] ... what was chosen "
                             "(stated|bank form: LABEL|mnemonic|shortest)\")";
    if (rest == "none") return fb.none = true, true;
    size_t p = 0;
    if (!parse_leading_ranges(rest, p, fb.ranges, form, why)) return false;
    if (fb.ranges.empty()) return why = "no address" + std::string(form), false;
    size_t open = rest.rfind('(');
    if (open == std::string::npos || rest.back() != ')' || open <= p)
        return why = "the choice in words and a tag at the end are missing" + std::string(form), false;
    std::string tag = rest.substr(open + 1, rest.size() - open - 2);
    if (tag == "stated" || tag == "mnemonic" || tag == "shortest") {
        fb.tag = tag;
    } else if (starts_with(tag, "bank form: ") && is_identifier(tag.substr(11))) {
        fb.tag = "bank form";
        fb.label = tag.substr(11);
    } else {
        return why = "unknown tag \"(" + tag + ")\"" + form, false;
    }
    fb.words = trim(rest.substr(p, open - p));
    return true;
}

// "$BB:AAAA MNEMONIC [TARGET]", "$BB:AAAA block" or "$BB:AAAA not met: STEP".
bool parse_stated_at(const std::string& rest, StatedAt& st, std::string& why) {
    const std::string form = " (the line reads \"stated at: $BB:AAAA MNEMONIC [TARGET]\", \"stated at: $BB:AAAA "
                             "block\" or \"stated at: $BB:AAAA not met: the step that prevents it\")";
    size_t sp = rest.find(' ');
    std::string a = rest.substr(0, sp);
    std::string words = sp == std::string::npos ? "" : trim(rest.substr(sp));
    bool templ = false;
    if (!parse_dollar_address(a, st.addr24, templ) || templ)
        return why = "\"" + a + "\" is not an address $BB:AAAA" + form, false;
    for (char c : a)
        if (std::islower(static_cast<unsigned char>(c))) return why = "addresses are upper-case hex" + form, false;
    if (words.empty()) return why = "nothing is stated at " + a + form, false;
    if (starts_with(words, "not met:")) {
        st.kind = StatedAt::Kind::kNotMet;
        st.step = trim(words.substr(8));
        if (st.step.empty()) return why = "a line not met names the step that prevents it" + form, false;
        return true;
    }
    if (words == "block") return st.kind = StatedAt::Kind::kBlock, true;
    std::vector<std::string> toks;
    for (size_t p = 0; p < words.size();) {
        size_t e = words.find(' ', p);
        if (e == std::string::npos) e = words.size();
        if (e > p) toks.push_back(words.substr(p, e - p));
        p = e + 1;
    }
    bool mnemonic = false;
    for (const Op& o : kOps) mnemonic = mnemonic || toks[0] == o.mn;
    if (!mnemonic) return why = "\"" + toks[0] + "\" is no mnemonic" + form, false;
    if (toks.size() > 2) return why = "words after the target \"" + toks[1] + "\"" + form, false;
    st.mnemonic = toks[0];
    if (toks.size() == 2) {
        uint32_t v = 0;
        bool t = false;
        if (!is_identifier(toks[1]) && !parse_dollar_address(toks[1], v, t))
            return why = "the target \"" + toks[1] + "\" is neither a label nor $AAAA or $BB:AAAA" + form, false;
        st.target = toks[1];
    }
    return true;
}

void read_opening_comment(Ctx& ctx, const std::vector<std::string>& lines, FileInfo& f) {
    bool run_open = false;
    int precision_lines = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& raw = lines[n];
        std::string t = trim(raw);
        if (!starts_with(t, "//")) break;
        int line = static_cast<int>(n + 1);
        std::string content = t.substr(2);
        std::string body = trim(content);
        if (body.empty()) {
            run_open = false;
            continue;
        }
        if (run_open && starts_with(body, "//")) {
            // An annotation line continues the listing line above it.
            std::string why;
            if (!parse_notes(body, f.runs.back().instrs.back().notes, line, why))
                ctx.error(f.path, line, "annotation does not parse: " + why);
            continue;
        }
        bool is_listing = false;
        Instr in{};
        in.line = line;
        std::string text, why;
        if (!parse_listing_line(content, is_listing, in, text, why)) {
            ctx.error(f.path, line, "listing line does not parse: " + why);
            run_open = false;
            continue;
        }
        if (is_listing) {
            uint8_t op = in.bytes[0];
            if (in.data) {
                // data bytes: nothing to disassemble
            } else if (!length_fits(op, in.bytes.size())) {
                ctx.error(f.path, line, "listing bytes do not parse: " + std::to_string(in.bytes.size()) +
                                            " byte(s) for opcode " + hex(op, 2) + " (" + kOps[op].mn + ")");
            } else {
                std::string d = disassemble(in.addr24, in.bytes);
                if (d != text)
                    ctx.error(f.path, line, "the text \"" + text + "\" is not the instruction of the bytes " +
                                                ops_text(in.bytes) + " at " + addr_text(in.addr24) + " (\"" + d +
                                                "\")");
            }
            if (run_open) {
                const Instr& prev = f.runs.back().instrs.back();
                uint32_t want = advance(prev.addr24, prev.bytes.size());
                if (in.addr24 != want)
                    ctx.error(f.path, line, "listing address " + addr_text(in.addr24) + " does not follow " +
                                                addr_text(prev.addr24) + " (" + std::to_string(prev.bytes.size()) +
                                                " bytes): expected " + addr_text(want) +
                                                " (an empty comment line starts a new run)");
                in.text = text;
                f.runs.back().instrs.push_back(in);
            } else {
                in.text = text;
                f.runs.push_back(Run{{in}});
                f.entries.push_back(Entry{static_cast<int>(f.runs.size() - 1), "", 0, line});
                run_open = true;
            }
            continue;
        }
        if (run_open) {
            ctx.error(f.path, line,
                      "line inside a listing is not an instruction (end the listing with an empty comment line)");
            run_open = false;
        }
        if (starts_with(body, "free bytes:")) {
            FreeBytes fb;
            std::string why, text = trim(body.substr(11));
            // A long line may go on over the comment lines below it, up to its tag.
            for (size_t k = n + 1; k < lines.size() && k < n + 4 && !text.empty() && text != "none" && text.back() != ')'; ++k) {
                std::string next = trim(lines[k]);
                if (!starts_with(next, "//")) break;
                next = trim(next.substr(2));
                if (next.empty() || next[0] == '$' || starts_with(next, "free bytes:") || starts_with(next, "precision:"))
                    break;
                text += " " + next;
            }
            if (!parse_free_bytes(text, fb, why))
                ctx.error(f.path, line, "free-bytes line does not parse: " + why);
            fb.line = line;
            f.free_bytes.push_back(fb);
        } else if (starts_with(body, "extent:") || starts_with(body, "gap:")) {
            // "extent: $BB:AAAA-$AAAA ..." states the routine's first and last
            // byte; "gap: $BB:AAAA[-$AAAA] ..." names bytes that no line lists.
            bool extent = starts_with(body, "extent:");
            std::string rest = trim(body.substr(extent ? 7 : 4)), why;
            const char* form = extent ? " (the line reads \"extent: $BB:AAAA-$AAAA\", the routine's first and last byte)"
                                      : " (the line reads \"gap: $BB:AAAA[-$AAAA] what lies there\")";
            std::vector<std::pair<uint32_t, uint32_t>> ranges;
            size_t p = 0;
            if (!parse_leading_ranges(rest, p, ranges, form, why)) {
                ctx.error(f.path, line, std::string(extent ? "extent" : "gap") + " line does not parse: " + why);
            } else if (extent && ranges.size() != 1) {
                ctx.error(f.path, line, std::string("extent line does not parse: it names one range") + form);
            } else {
                // A gap line without an address is prose: it names no bytes.
                // "not this routine's" right after the addresses: another
                // routine's bytes, named on purpose (check_gap_lines).
                bool others = !extent && starts_with(rest.substr(p), "not this routine's");
                // "up to the next label LABEL" right after the range (or its
                // comma): the end the next label fixes, not a stated one.
                std::string next;
                if (extent) next = next_label_of_extent(rest.substr(p));
                for (auto [a, b] : ranges) (extent ? f.extents : f.gaps).push_back(Stretch{line, a, b, others, next});
            }
        } else if (starts_with(body, "stated at:")) {
            std::string why;
            StatedAt st;
            if (!parse_stated_at(trim(body.substr(10)), st, why))
                ctx.error(f.path, line, "stated-at line does not parse: " + why);
            else
                st.line = line, f.stated.push_back(st);
        } else if (starts_with(body, "precision:")) {
            ++precision_lines;
            f.precision_line = line;
            std::string v = trim(body.substr(10));
            if (v == "instruction") f.precision = Precision::kInstruction;
            else if (v == "reconstructed") f.precision = Precision::kReconstructed;
            else if (v == "effect") f.precision = Precision::kEffect;
            else ctx.error(f.path, line, "precision must be instruction, reconstructed or effect, not \"" + v + "\"");
        } else if (starts_with(body, "listing:")) {
            // "listing: same bytes as LABEL at bank $BB"
            std::string rest = trim(body.substr(8));
            const std::string pre = "same bytes as ";
            size_t at = rest.find(" at bank $");
            bool shaped = starts_with(rest, pre) && at != std::string::npos && at > pre.size();
            std::string label = shaped ? rest.substr(pre.size(), at - pre.size()) : "";
            std::string bank = shaped ? rest.substr(at + 10) : "";
            if (!shaped || !is_identifier(label) || bank.size() != 2 || !is_upper_hex(bank[0]) ||
                !is_upper_hex(bank[1]))
                ctx.error(f.path, line, "listing directive must read \"listing: same bytes as LABEL at bank $BB\"");
            else
                f.entries.push_back(
                    Entry{-1, label, static_cast<uint32_t>(std::stoul(bank, nullptr, 16)), line});
        } else if (starts_with(body, "block values:")) {
            // "block values: NAME = $AAAA $BB:AAAA ..."
            std::string rest = trim(body.substr(13));
            size_t eq = rest.find('=');
            std::string name = eq == std::string::npos ? "" : trim(rest.substr(0, eq));
            BlockValues bv{{}, line};
            bool ok = is_identifier(name);
            if (ok) {
                std::string vals = rest.substr(eq + 1);
                size_t p = 0;
                while (ok) {
                    while (p < vals.size() && vals[p] == ' ') ++p;
                    if (p >= vals.size()) break;
                    size_t e = vals.find(' ', p);
                    std::string tok = vals.substr(p, e == std::string::npos ? std::string::npos : e - p);
                    uint32_t v;
                    bool templ;
                    if (parse_dollar_address(tok, v, templ)) bv.values.push_back({v, templ});
                    else ok = false;
                    p = e == std::string::npos ? vals.size() : e;
                }
            }
            if (!ok || bv.values.empty())
                ctx.error(f.path, line, "block values directive must read \"block values: NAME = $AAAA $BB:AAAA ...\"");
            else
                f.block_values[name] = bv;
        }
    }
    if (precision_lines == 0)
        ctx.error(f.path, 1, "the opening comment has no \"// precision: instruction|reconstructed|effect\" line");
    else if (precision_lines > 1)
        ctx.error(f.path, 1, "the opening comment has more than one precision line");
}

// ---- KIT_BLOCK statements --------------------------------------------------------

// The code with comments and string and character literals blanked (newlines kept).
std::string strip_comments(const std::string& s) {
    std::string o = s;
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') o[i++] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t e = s.find("*/", i + 2);
            e = e == std::string::npos ? s.size() : e + 2;
            for (; i < e; ++i)
                if (o[i] != '\n') o[i] = ' ';
        } else if (s[i] == '"' || s[i] == '\'') {
            char q = s[i++];
            while (i < s.size() && s[i] != q && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < s.size()) o[i++] = ' ';
                o[i++] = ' ';
            }
            ++i;
        } else {
            ++i;
        }
    }
    return o;
}

int line_at(const std::string& s, size_t pos) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// The argument text of the call whose '(' is at open; end receives the position after ')'.
bool call_args(const std::string& s, size_t open, std::string& args, size_t& end) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        else if (s[i] == ')' && --depth == 0) {
            args = s.substr(open + 1, i - open - 1);
            end = i + 1;
            return true;
        }
    }
    return false;
}

// Positions of the identifier as a whole word, each followed by '(' (after spaces).
std::vector<std::pair<size_t, size_t>> calls_of(const std::string& s, const std::string& name) {
    std::vector<std::pair<size_t, size_t>> out; // (name position, '(' position)
    size_t p = 0;
    while ((p = s.find(name, p)) != std::string::npos) {
        size_t e = p + name.size();
        bool word = (p == 0 || !is_ident_char(s[p - 1])) && (e >= s.size() || !is_ident_char(s[e]));
        if (word) {
            size_t q = e;
            while (q < s.size() && (s[q] == ' ' || s[q] == '\t' || s[q] == '\n' || s[q] == '\\')) ++q;
            if (q < s.size() && s[q] == '(') out.push_back({p, q});
        }
        p = e;
    }
    return out;
}

std::string replace_idents(const std::string& s, const std::map<std::string, std::string>& subst) {
    std::string o;
    size_t i = 0;
    while (i < s.size()) {
        if (is_ident_char(s[i]) && (i == 0 || !is_ident_char(s[i - 1]))) {
            size_t e = i;
            while (e < s.size() && is_ident_char(s[e])) ++e;
            std::string w = s.substr(i, e - i);
            auto it = subst.find(w);
            o += it == subst.end() ? w : it->second;
            i = e;
        } else {
            o += s[i++];
        }
    }
    return o;
}

struct Block {
    std::string addr_expr, cycles_expr;
    int line;
};

struct Define {
    size_t begin, end; // the #define's text, continuation lines included
    std::string name;
    std::vector<std::string> params;
    bool function_like = false;
};

std::vector<Define> find_defines(const std::string& code) {
    std::vector<Define> out;
    size_t p = 0;
    while (p < code.size()) {
        size_t eol = code.find('\n', p);
        if (eol == std::string::npos) eol = code.size();
        std::string line = trim(code.substr(p, eol - p));
        if (starts_with(line, "#") && starts_with(no_space(line), "#define")) {
            Define d;
            d.begin = p;
            size_t e = eol;
            for (;;) {
                std::string l = code.substr(p, e - p);
                size_t last = l.find_last_not_of(" \t\r");
                if (last == std::string::npos || l[last] != '\\' || e >= code.size()) break;
                p = e + 1;
                e = code.find('\n', p);
                if (e == std::string::npos) e = code.size();
            }
            d.end = e;
            std::string text = code.substr(d.begin, d.end - d.begin);
            size_t k = text.find("define") + 6;
            while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
            size_t ne = k;
            while (ne < text.size() && is_ident_char(text[ne])) ++ne;
            d.name = text.substr(k, ne - k);
            if (ne < text.size() && text[ne] == '(') {
                d.function_like = true;
                size_t close = text.find(')', ne);
                if (close != std::string::npos)
                    for (const std::string& prm : split_top(text.substr(ne + 1, close - ne - 1), ','))
                        d.params.push_back(trim(prm));
            }
            out.push_back(d);
            p = d.end;
        } else {
            p = eol + 1;
        }
    }
    return out;
}

// A generated block with a mend inside it charges its instructions in parts:
// KIT_BLOCK those before the mend's site, `kit_charge(cpu, block, ...)` at
// each site the rest up to the next site or the block's end (no yield test
// there). Each such charge below the generated marker joins the terms of the
// block it continues (the KIT_BLOCK before it with the same address), so the
// block is checked whole. `code` has its comments blanked, `from` is where
// the generated body begins; `blocks` are sorted by line.
void add_split_charges(const std::string& code, size_t from, std::vector<Block>& blocks) {
    for (auto [pos, open] : calls_of(code, "kit_charge")) {
        if (pos < from) continue;
        std::string args;
        size_t end;
        if (!call_args(code, open, args, end)) continue;
        std::vector<std::string> a = split_top(args, ',');
        if (a.size() != 3) continue;
        const int line = line_at(code, pos);
        Block* b = nullptr;
        for (Block& x : blocks)
            if (x.line < line) b = &x;
        if (b && b->addr_expr == no_space(a[1]) && !b->cycles_expr.empty()) b->cycles_expr += "+" + no_space(a[2]);
    }
}

// The file's KIT_BLOCK statements, macro invocations expanded. Blocks that
// cannot be split into two arguments are reported with an empty cycles text.
std::vector<Block> find_blocks(const std::string& text) {
    std::string code = strip_comments(text);
    std::vector<Define> defines = find_defines(code);
    auto define_at = [&](size_t pos) -> const Define* {
        for (const Define& d : defines)
            if (pos >= d.begin && pos < d.end) return &d;
        return nullptr;
    };
    std::vector<Block> out;
    std::map<std::string, std::vector<Block>> macro_blocks; // blocks inside function-like macros
    for (auto [pos, open] : calls_of(code, "KIT_BLOCK")) {
        const Define* d = define_at(pos);
        if (d && d->name == "KIT_BLOCK") continue;
        std::string args;
        size_t end;
        Block b{"", "", line_at(code, pos)};
        if (call_args(code, open, args, end)) {
            std::vector<std::string> a = split_top(args, ',');
            if (a.size() == 2) b.addr_expr = no_space(a[0]), b.cycles_expr = no_space(a[1]);
        }
        if (d && d->function_like) macro_blocks[d->name].push_back(b);
        else out.push_back(b);
    }
    for (const Define& d : defines) {
        if (!d.function_like || !macro_blocks.count(d.name)) continue;
        for (auto [pos, open] : calls_of(code, d.name)) {
            if (define_at(pos)) continue;
            std::string args;
            size_t end;
            if (!call_args(code, open, args, end)) continue;
            std::vector<std::string> a = split_top(args, ',');
            std::map<std::string, std::string> subst;
            for (size_t i = 0; i < d.params.size() && i < a.size(); ++i) subst[d.params[i]] = no_space(a[i]);
            for (const Block& mb : macro_blocks[d.name])
                out.push_back(Block{replace_idents(mb.addr_expr, subst), replace_idents(mb.cycles_expr, subst),
                                    line_at(code, pos)});
        }
    }
    std::sort(out.begin(), out.end(), [](const Block& x, const Block& y) { return x.line < y.line; });
    if (size_t marker = text.find(kGeneratedMarker); marker != std::string::npos) add_split_charges(code, marker, out);
    return out;
}

// The block's addresses (canonical), or false when the expression is not understood.
bool block_addresses(const std::string& expr, const FileInfo& f, std::vector<uint32_t>& out, std::string& why) {
    std::string e = strip_parens(expr);
    auto templ = [&](uint32_t off) {
        if (off > 0xFFFF || off < 0x8000) {
            why = "a bank template's address must be $8000-$FFFF";
            return false;
        }
        out.push_back(0x800000u | off);
        return true;
    };
    uint64_t v;
    if (parse_int(e, v)) {
        if (v > 0xFFFFFF) return why = "the address is not 24-bit", false;
        out.push_back(canonical(static_cast<uint32_t>(v)));
        return true;
    }
    if (is_identifier(e)) {
        auto it = f.block_values.find(e);
        if (it == f.block_values.end()) return why = "no \"block values\" directive names " + e, false;
        for (auto [val, t] : it->second.values) {
            if (t) {
                if (!templ(val)) return false;
            } else {
                out.push_back(canonical(val));
            }
        }
        return true;
    }
    std::vector<std::string> parts = split_top(e, '|');
    if (parts.size() == 2) {
        for (int k = 0; k < 2; ++k) {
            std::string lit = strip_parens(parts[k]), bank = strip_parens(parts[1 - k]);
            if (!parse_int(lit, v)) continue;
            size_t sh = bank.find("<<");
            bool bank_ok = is_identifier(bank) ||
                           (sh != std::string::npos && is_identifier(strip_parens(bank.substr(0, sh))) &&
                            bank.substr(sh + 2) == "16");
            if (bank_ok) return templ(static_cast<uint32_t>(v));
        }
    }
    return why = "the address \"" + expr + "\" is not a literal, a bank template's B | 0xAAAA or a named value", false;
}

// The opcodes named by the cycles expression, or false when not understood;
// `cycles` gets the expression's value (the block's base cycles).
bool block_opcodes(const std::string& expr, std::vector<uint8_t>& ops, std::string& why, int* cycles = nullptr,
                   std::vector<std::pair<bool, bool>>* widths = nullptr) {
    if (cycles) *cycles = 0;
    if (expr.empty()) return why = "KIT_BLOCK does not have two arguments", false;
    for (const std::string& term0 : split_top(expr, '+')) {
        std::string term = strip_parens(term0);
        uint64_t times = 1;
        std::vector<std::string> factors = split_top(term, '*');
        std::string call;
        if (factors.size() == 1) {
            call = term;
        } else if (factors.size() == 2) {
            uint64_t n;
            if (parse_int(strip_parens(factors[0]), n)) times = n, call = strip_parens(factors[1]);
            else if (parse_int(strip_parens(factors[1]), n)) times = n, call = strip_parens(factors[0]);
        }
        const std::string head = "kit_cycles(";
        if (call.empty() || !starts_with(call, head) || call.back() != ')' || times > 100000)
            return why = "the term \"" + term + "\" is not kit_cycles(w, w, {...}) or n * kit_cycles(...)", false;
        std::vector<std::string> a = split_top(call.substr(head.size(), call.size() - head.size() - 1), ',');
        if (a.size() != 3 || (a[0] != "kW8" && a[0] != "kW16") || (a[1] != "kW8" && a[1] != "kW16") ||
            a[2].size() < 2 || a[2].front() != '{' || a[2].back() != '}')
            return why = "kit_cycles must read kit_cycles(kW8|kW16, kW8|kW16, {opcodes})", false;
        std::string list = a[2].substr(1, a[2].size() - 2);
        std::vector<uint8_t> once;
        if (!list.empty())
            for (const std::string& o : split_top(list, ',')) {
                uint64_t n;
                if (!parse_int(o, n) || n > 0xFF) return why = "the opcode \"" + o + "\" is not a byte literal", false;
                once.push_back(static_cast<uint8_t>(n));
            }
        for (uint64_t k = 0; k < times; ++k) ops.insert(ops.end(), once.begin(), once.end());
        if (widths) widths->insert(widths->end(), times * once.size(), {a[0] == "kW8", a[1] == "kW8"});
        if (cycles)
            for (uint8_t op : once) *cycles += static_cast<int>(times) * kit_op_cycles(a[0] == "kW8", a[1] == "kW8", op);
    }
    return true;
}

struct InstrRef {
    const FileInfo* file;
    int run;
    size_t index;
};

} // namespace

std::set<uint32_t> block_starts(const std::string& text, const FileInfo& f) {
    std::set<uint32_t> out;
    for (const Block& b : find_blocks(text)) {
        std::vector<uint32_t> addrs;
        std::string why;
        if (block_addresses(b.addr_expr, f, addrs, why)) out.insert(addrs.begin(), addrs.end());
    }
    return out;
}

// ---- Disassembly -------------------------------------------------------------------

std::string disassemble(uint32_t addr24, const std::vector<uint8_t>& b) {
    if (b.empty() || !length_fits(b[0], b.size())) return "";
    const Op& op = kOps[b[0]];
    std::string s = op.mn;
    auto b1 = [&] { return hex(b[1], 2); };
    auto w = [&] { return hex(static_cast<unsigned>(b[1] | b[2] << 8), 4); };
    auto l = [&] { return hex(b[3], 2) + ":" + w(); };
    switch (op.mode) {
    case IMP: return s;
    case ACC: return s + " A";
    case IMM_M: case IMM_X: return s + " #$" + (b.size() == 2 ? b1() : w());
    case IMM8: return s + " #$" + b1();
    case DP: return s + " $" + b1();
    case DPX: return s + " $" + b1() + ",X";
    case DPY: return s + " $" + b1() + ",Y";
    case DPI: return s + " ($" + b1() + ")";
    case DPIX: return s + " ($" + b1() + ",X)";
    case DPIY: return s + " ($" + b1() + "),Y";
    case DPIL: return s + " [$" + b1() + "]";
    case DPILY: return s + " [$" + b1() + "],Y";
    case SR: return s + " $" + b1() + ",S";
    case SRIY: return s + " ($" + b1() + ",S),Y";
    case ABS: return s + " $" + w();
    case ABSX: return s + " $" + w() + ",X";
    case ABSY: return s + " $" + w() + ",Y";
    case ABSI: return s + " ($" + w() + ")";
    case ABSIX: return s + " ($" + w() + ",X)";
    case ABSIL: return s + " [$" + w() + "]";
    case LONG: return s + " $" + l();
    case LONGX: return s + " $" + l() + ",X";
    case REL8: return s + " $" + hex((addr24 + 2 + static_cast<uint32_t>(static_cast<int8_t>(b[1]))) & 0xFFFF, 4);
    case REL16:
        return s + " $" + hex((addr24 + 3 + static_cast<uint32_t>(static_cast<int16_t>(b[1] | b[2] << 8))) & 0xFFFF, 4);
    case BLK: return s + " $" + hex(b[2], 2) + ",$" + b1();
    }
    return "";
}

// ---- The free-byte conventions ----------------------------------------------------

namespace {

struct FlowGraph {
    std::vector<const Instr*> order;
    std::map<uint32_t, size_t> at; // canonical address -> index
};

uint32_t branch_target(const Instr& in) {
    const auto& b = in.bytes;
    uint32_t bank = in.addr24 & 0xFF0000;
    switch (kOps[b[0]].mode) {
    case REL8: return bank | ((in.addr24 + 2 + static_cast<uint32_t>(static_cast<int8_t>(b[1]))) & 0xFFFF);
    case REL16: return bank | ((in.addr24 + 3 + static_cast<uint32_t>(static_cast<int16_t>(b[1] | b[2] << 8))) & 0xFFFF);
    case ABS: return bank | static_cast<uint32_t>(b[1] | b[2] << 8);
    default: return 0;
    }
}

// The listed successors of instruction k; false where the flow leaves the
// listing (a call, a return, an indirect jump, a branch or fall-through to
// an address the file does not list), where anything may read what is live.
bool successors(const FlowGraph& g, size_t k, std::vector<size_t>& out) {
    const Instr& in = *g.order[k];
    const std::string mn = kOps[in.bytes[0]].mn;
    Mode md = kOps[in.bytes[0]].mode;
    uint32_t nx = canonical(advance(in.addr24, in.bytes.size()));
    auto listed = [&](uint32_t a) {
        auto it = g.at.find(canonical(a));
        if (it == g.at.end()) return false;
        out.push_back(it->second);
        return true;
    };
    if (mn == "RTS" || mn == "RTL" || mn == "RTI" || mn == "JSR" || mn == "JSL" || mn == "JML" || mn == "BRK" ||
        mn == "COP" || mn == "WAI" || mn == "STP" || md == ABSI || md == ABSIX || md == ABSIL)
        return false;
    bool cond = md == REL8 && mn != "BRA";
    if (md == REL8 || md == REL16 || mn == "JMP") {
        if (!listed(branch_target(in))) return false;
        return !cond || listed(nx);
    }
    return listed(nx);
}

// Whether on every path after instruction k the thing is written before it
// is read (reads wins within one instruction).
template <class Reads, class Writes>
bool dead_after(const FlowGraph& g, size_t k, Reads reads, Writes writes) {
    std::vector<size_t> todo;
    if (!successors(g, k, todo)) return false;
    std::set<size_t> seen;
    while (!todo.empty()) {
        size_t j = todo.back();
        todo.pop_back();
        if (!seen.insert(j).second) continue;
        uint8_t op = g.order[j]->bytes[0];
        if (reads(op)) return false;
        if (writes(op)) continue;
        if (!successors(g, j, todo)) return false;
    }
    return true;
}

bool reads_a(uint8_t op) {
    static const std::set<std::string> kReads = {"STA", "PHA", "TAX", "TAY", "TCD", "TCS", "XBA", "ORA", "AND", "EOR",
                                                 "ADC", "SBC", "CMP", "BIT", "TSB", "TRB", "MVN", "MVP"};
    return kReads.count(kOps[op].mn) || kOps[op].mode == ACC;
}
bool writes_a(uint8_t op) {
    static const std::set<std::string> kWrites = {"LDA", "PLA", "TXA", "TYA", "TDC", "TSC"};
    return kWrites.count(kOps[op].mn) != 0;
}
bool reads_n(uint8_t op) {
    std::string mn = kOps[op].mn;
    return mn == "BPL" || mn == "BMI" || mn == "PHP";
}
bool writes_n(uint8_t op) {
    static const std::set<std::string> kSets = {
        "LDA", "LDX", "LDY", "ORA", "AND", "EOR", "ADC", "SBC", "CMP", "CPX", "CPY", "INX", "INY", "DEX",
        "DEY", "TAX", "TAY", "TXA", "TYA", "TXY", "TYX", "TSX", "TSC", "TDC", "TCD", "XBA", "PLA", "PLX",
        "PLY", "PLB", "PLD", "ASL", "LSR", "ROL", "ROR", "INC", "DEC", "PLP", "REP", "SEP"};
    return kSets.count(kOps[op].mn) || (std::string(kOps[op].mn) == "BIT" && kOps[op].mode != IMM_M);
}

// An opcode of the same mnemonic in the given mode.
bool has_mode(const char* mn, Mode m) {
    for (const Op& o : kOps)
        if (o.mode == m && std::string(o.mn) == mn) return true;
    return false;
}

// The memory operand of a data access (not a jump, call, branch, push of a
// word or block move): its address as the bank's code sees it with D = 0 (a
// direct-page $NN is $00NN) and its index ("", "X", "Y"); false for any other.
bool data_operand(const Instr& in, uint16_t& addr, std::string& index) {
    const Op& op = kOps[in.bytes[0]];
    const std::string mn = op.mn;
    if (mn == "JMP" || mn == "JSR" || mn == "PEA" || mn == "PEI") return false;
    switch (op.mode) {
    case DP: case DPX: case DPY:
        addr = in.bytes[1];
        index = op.mode == DPX ? "X" : op.mode == DPY ? "Y" : "";
        return true;
    case ABS: case ABSX: case ABSY:
        addr = static_cast<uint16_t>(in.bytes[1] | in.bytes[2] << 8);
        index = op.mode == ABSX ? "X" : op.mode == ABSY ? "Y" : "";
        return true;
    default: return false;
    }
}

// The instructions of the instruction-level files (the description's own
// instructions), by canonical bank and data operand: the bank forms.
struct BankUse {
    const Instr* in;
    const FileInfo* file;
};
using BankForms = std::map<std::pair<uint32_t, std::string>, std::vector<BankUse>>; // (bank << 16 | addr, index)

BankForms bank_forms(const std::vector<FileInfo>& all) {
    BankForms forms;
    for (const FileInfo& o : all) {
        if (o.precision != Precision::kInstruction) continue;
        for (const Run& run : o.runs)
            for (const Instr& in : run.instrs) {
                uint16_t a;
                std::string ix;
                if (in.data || !data_operand(in, a, ix)) continue;
                forms[{(canonical(in.addr24) & 0xFF0000) | a, ix}].push_back({&in, &o});
            }
    }
    return forms;
}

} // namespace

namespace {
void check_free_bytes_with(const FileInfo& f, const std::vector<FileInfo>& all, const BankForms* forms, Result& r);
} // namespace

void check_free_bytes(const FileInfo& f, const std::vector<FileInfo>& all, Result& r) {
    BankForms forms = bank_forms(all);
    check_free_bytes_with(f, all, &forms, r);
}

namespace {
void check_free_bytes_with(const FileInfo& f, const std::vector<FileInfo>& all, const BankForms* forms, Result& r) {
    Ctx ctx{&r.errors};
    for (const FreeBytes& fb : f.free_bytes) {
        if (fb.tag.empty() && !fb.none) continue; // reported by the parser
        if (fb.none && f.free_bytes.size() > 1)
            ctx.error(f.path, fb.line, "\"free bytes: none\" stands alone: the file names other free bytes");
        if (fb.tag == "bank form") {
            const FileInfo* src = nullptr;
            for (const FileInfo& o : all)
                if (o.label == fb.label) src = &o;
            if (!src || src->precision != Precision::kInstruction)
                ctx.error(f.path, fb.line, "the bank form " + fb.label +
                                               " is not an instruction-level routine file (a bank form is taken "
                                               "from the description's own instructions, not from reconstructions)");
        }
    }
    if (f.precision != Precision::kReconstructed) return;
    ++r.reconstructed;
    for (const FreeBytes& fb : f.free_bytes) {
        if (fb.none) ++r.free_none;
        else if (!fb.tag.empty()) ++r.free_tags[fb.tag];
    }
    if (f.free_bytes.empty()) {
        ctx.error(f.path, f.precision_line ? f.precision_line : 1,
                  "a reconstructed file names its free bytes: \"// free bytes: none\" or one line per choice, "
                  "\"// free bytes: $BB:AAAA ... (stated|bank form: LABEL|mnemonic|shortest)\" "
                  "(runner/src/kit/recomp_kit.md, \"Free bytes\")");
        return;
    }
    FlowGraph g;
    for (const Run& run : f.runs)
        for (const Instr& in : run.instrs) {
            if (in.data) continue;
            g.at.emplace(canonical(in.addr24), g.order.size());
            g.order.push_back(&in);
        }
    // That every named address lies in the listing, on an instruction's
    // bounds, is check_free_byte_ranges'.
    // The free-bytes line that names an instruction, and the convention that
    // decided it: a stated or bank-form line over any other that names it too.
    auto naming = [&](const Instr& in) -> const FreeBytes* {
        uint32_t a = canonical(in.addr24);
        const FreeBytes* found = nullptr;
        for (const FreeBytes& fb : f.free_bytes)
            for (auto [s, e] : fb.ranges)
                if (a >= canonical(s) && a <= canonical(e) &&
                    (!found || ((fb.tag == "stated" || fb.tag == "bank form") && found->tag != "stated" &&
                                found->tag != "bank form")))
                    found = &fb;
        return found;
    };
    auto named = [&](const Instr& in) { return naming(in) != nullptr; };
    const char* const rules = " (runner/src/kit/recomp_kit.md, \"Free bytes\")";
    // A choice the shortest rule names where a shorter form meets the same
    // addresses, and a mnemonic or shortest choice where the bank's own
    // instructions read the same operand in another form: the rule that
    // decides ranks above the named one.
    for (size_t k = 0; k < g.order.size(); ++k) {
        const Instr& in = *g.order[k];
        const FreeBytes* fb = naming(in);
        if (!fb || (fb->tag != "shortest" && fb->tag != "mnemonic")) continue;
        const std::string at = "line " + std::to_string(fb->line);
        const std::string m = kOps[in.bytes[0]].mn;
        Mode md = kOps[in.bytes[0]].mode;
        if (fb->tag == "shortest") {
            const std::string pre = "\"" + in.text + "\", a (shortest) choice of " + at + ": ";
            const std::string post = ": the shortest rule takes it (a stated address that needs this form makes the "
                                     "choice (stated), and the line says which)" + std::string(rules);
            if (md == ABS && m != "JMP" && m != "JSR" && m != "PEA" && in.bytes[2] == 0 && has_mode(m.c_str(), DP))
                ctx.error(f.path, in.line, pre + "the direct-page form " + m + " $" + hex(in.bytes[1], 2) +
                                               " is a byte shorter" + post);
            if ((m == "JMP" && md == ABS) || m == "BRL") {
                uint32_t t = branch_target(in);
                int d = static_cast<int>(t & 0xFFFF) - static_cast<int>((in.addr24 + 2) & 0xFFFF);
                if (g.at.count(canonical(t)) && d >= -128 && d <= 127)
                    ctx.error(f.path, in.line, pre + "BRA $" + hex(t & 0xFFFF, 4) + " reaches the target in two bytes" + post);
                if (k > 0) {
                    const Instr& b = *g.order[k - 1];
                    int db = static_cast<int>(t & 0xFFFF) - static_cast<int>((b.addr24 + 2) & 0xFFFF);
                    if (kOps[b.bytes[0]].mode == REL8 && std::string(kOps[b.bytes[0]].mn) != "BRA" &&
                        advance(b.addr24, 2) == in.addr24 && branch_target(b) == advance(in.addr24, in.bytes.size()) &&
                        db >= -128 && db <= 127)
                        ctx.error(f.path, in.line, pre + "\"" + b.text + "\" over it: one conditional branch reaches the "
                                                   "target in two bytes" + post);
                }
            }
            if (m == "BIT" && md == IMM_M && dead_after(g, k, reads_a, writes_a) && dead_after(g, k, reads_n, writes_n))
                ctx.error(f.path, in.line, "\"" + in.text + "\", a (shortest) choice of " + at +
                                               ": a bit test after which A is loaded again before it is read is AND "
                                               "by the mnemonic rule, which ranks above the shortest rule (BIT where "
                                               "the description names BIT: (mnemonic))" + std::string(rules));
            if (md == LONG && m == "JML" && (in.bytes[3] == (in.addr24 >> 16 & 0xFF) ||
                                             canonical(static_cast<uint32_t>(in.bytes[3]) << 16 | 0x8000) ==
                                                 canonical((in.addr24 & 0xFF0000) | 0x8000)))
                ctx.error(f.path, in.line, pre + "JMP $" + hex(static_cast<unsigned>(in.bytes[1] | in.bytes[2] << 8), 4) +
                                               " reaches the target in the same bank in three bytes" + post);
        }
        // The bank form: an instruction-level file of the bank reads the same
        // operand in another form, and none reads it in this one.
        uint16_t a;
        std::string ix;
        if (!data_operand(in, a, ix)) continue;
        auto it = forms->find({(canonical(in.addr24) & 0xFF0000) | a, ix});
        if (it == forms->end()) continue;
        const std::vector<BankUse>& uses = it->second;
        auto same = [&](const BankUse& u) { return u.in->bytes[0] == in.bytes[0]; };
        if (std::any_of(uses.begin(), uses.end(), same)) continue;
        const std::string opnd = (ix.empty() ? "$" + hex(a, 4) : "$" + hex(a, 4) + "," + ix);
        // The same mnemonic in another addressing form (direct page or absolute).
        const BankUse* other = nullptr;
        for (const BankUse& u : uses)
            if (std::string(kOps[u.in->bytes[0]].mn) == m) other = other ? other : &u;
        std::string what;
        if (other) {
            what = "the bank's instructions read " + opnd + " as \"" + other->in->text + "\"";
        } else if (m == "LDA" && k + 1 < g.order.size() && std::string(kOps[g.order[k + 1]->bytes[0]].mn) == "AND" &&
                   kOps[g.order[k + 1]->bytes[0]].mode == IMM_M) {
            // A bit test by LDA and AND where the bank tests the operand by BIT.
            for (const BankUse& u : uses)
                if (std::string(kOps[u.in->bytes[0]].mn) == "BIT") other = other ? other : &u;
            if (other)
                what = "with \"" + g.order[k + 1]->text + "\" a bit test that the bank's instructions make by \"" +
                       other->in->text + "\"";
        }
        if (!other) continue;
        ctx.error(f.path, in.line, "\"" + in.text + "\", a (" + fb->tag + ") choice of " + at + ": " + what + " (" +
                                       other->file->path + ":" + std::to_string(other->in->line) +
                                       "): the bank form rule ranks above the " + fb->tag +
                                       " rule; take that form and name it (bank form: " + other->file->label +
                                       "), or say why it stands (stated)" + rules);
    }
    const char* const hint = ": name it with a free-bytes line (its address and the convention that chose it) or "
                             "change the bytes (runner/src/kit/recomp_kit.md, \"Free bytes\")";
    for (size_t k = 0; k < g.order.size(); ++k) {
        const Instr& in = *g.order[k];
        uint8_t op = in.bytes[0];
        const char* mn = kOps[op].mn;
        Mode md = kOps[op].mode;
        std::string m = mn;
        if (named(in)) continue;
        if (md == ABS && m != "JMP" && m != "JSR" && m != "PEA" && in.bytes[2] == 0 && has_mode(mn, DP))
            ctx.error(f.path, in.line, "\"" + in.text + "\": an absolute operand below $0100 where the direct-page form " +
                                           mn + " $" + hex(in.bytes[1], 2) + " exists" + hint);
        if ((m == "JMP" && md == ABS) || m == "BRL") {
            uint32_t t = branch_target(in);
            int d = static_cast<int>(t & 0xFFFF) - static_cast<int>((in.addr24 + 2) & 0xFFFF);
            if (g.at.count(canonical(t)) && d >= -128 && d <= 127)
                ctx.error(f.path, in.line, "\"" + in.text + "\": a BRA reaches this target inside the routine" + hint);
        }
        // An inverted branch over a JMP or BRL whose target the branch itself reaches.
        if (((m == "JMP" && md == ABS) || m == "BRL") && k > 0) {
            const Instr& b = *g.order[k - 1];
            Mode bm = kOps[b.bytes[0]].mode;
            uint32_t t = branch_target(in);
            int d = static_cast<int>(t & 0xFFFF) - static_cast<int>((b.addr24 + 2) & 0xFFFF);
            if (bm == REL8 && std::string(kOps[b.bytes[0]].mn) != "BRA" && advance(b.addr24, 2) == in.addr24 &&
                branch_target(b) == advance(in.addr24, in.bytes.size()) && d >= -128 && d <= 127)
                ctx.error(f.path, in.line, "\"" + b.text + "\" over \"" + in.text +
                                               "\": one conditional branch reaches the target" + hint);
        }
        if (m == "BIT" && md == IMM_M && dead_after(g, k, reads_a, writes_a) && dead_after(g, k, reads_n, writes_n))
            ctx.error(f.path, in.line, "\"" + in.text + "\": a bit test after which A is loaded again before it is read "
                                           "is AND by the mnemonic rule (BIT where the description names BIT)" + hint);
    }
}

} // namespace

// ---- Free-bytes ranges -------------------------------------------------------------

namespace {

bool is_mnemonic(const std::string& w) {
    for (const Op& o : kOps)
        if (w == o.mn) return true;
    return false;
}

// An operand in the listing notation: A, #$HEX, or $HEX / $BB:AAAA, in ( ) or
// [ ], indexed by ,X ,S inside and ,Y outside.
bool operand_word(const std::string& w) {
    if (w == "A") return true;
    size_t p = 0;
    auto hex_run = [&](size_t min, size_t max) {
        size_t n = 0;
        while (p < w.size() && is_upper_hex(w[p]) && n < max) ++p, ++n;
        return n >= min;
    };
    if (p < w.size() && w[p] == '#') {
        ++p;
        return p < w.size() && w[p++] == '$' && hex_run(1, 4) && p == w.size();
    }
    char close = 0;
    if (p < w.size() && (w[p] == '(' || w[p] == '[')) close = w[p++] == '(' ? ')' : ']';
    if (p >= w.size() || w[p++] != '$' || !hex_run(2, 4)) return false;
    if (p < w.size() && w[p] == ':' && (p++, !hex_run(4, 4))) return false;
    if (p + 1 < w.size() && w[p] == ',' && (w[p + 1] == 'X' || w[p + 1] == 'S')) p += 2;
    if (close && (p >= w.size() || w[p++] != close)) return false;
    if (p + 1 < w.size() && w[p] == ',' && w[p + 1] == 'Y') p += 2;
    return p == w.size();
}

// One instruction a free-bytes line names: its mnemonic and, if the line
// gives it, its operand.
struct NamedInstr {
    std::string mn, operand;
    std::string text() const { return operand.empty() ? mn : mn + " " + operand; }
};

// The instructions the words open with: items separated by ", ", each a
// mnemonic with an operand or none, up to the first item that goes on in
// other words (that one still names its instruction). bare: the words are
// those instructions and nothing else.
std::vector<NamedInstr> named_instructions(const std::string& words, bool& bare) {
    std::vector<NamedInstr> out;
    bare = false;
    size_t p = 0;
    while (p < words.size()) {
        size_t e = words.find(", ", p);
        std::string item = words.substr(p, e == std::string::npos ? std::string::npos : e - p);
        size_t sp = item.find(' ');
        NamedInstr n{item.substr(0, sp), ""};
        if (!is_mnemonic(n.mn)) return out;
        std::string rest = sp == std::string::npos ? "" : trim(item.substr(sp + 1));
        size_t sp2 = rest.find(' ');
        std::string w = rest.substr(0, sp2);
        bool ends = !w.empty() && (w.back() == ':' || w.back() == ';');
        if (ends) w.pop_back();
        if (operand_word(w)) {
            n.operand = w;
            rest = ends ? ":" : sp2 == std::string::npos ? "" : trim(rest.substr(sp2 + 1));
        }
        out.push_back(n);
        if (!rest.empty()) return out;
        if (e == std::string::npos) break;
        p = e + 2;
    }
    bare = !out.empty();
    return out;
}

bool names(const NamedInstr& n, const Instr& in) {
    return n.operand.empty() ? in.text.compare(0, n.mn.size() + 1, n.mn + " ") == 0 || in.text == n.mn
                             : in.text == n.text();
}

} // namespace

void check_free_byte_ranges(const FileInfo& f, Result& r) {
    Ctx ctx{&r.errors};
    std::vector<const Instr*> order;
    for (const Run& run : f.runs)
        for (const Instr& in : run.instrs)
            if (!in.data) order.push_back(&in);
    auto holding = [&](uint32_t a) -> const Instr* {
        for (const Instr* in : order) {
            uint32_t s = canonical(in->addr24);
            if (a >= s && a < s + in->bytes.size()) return in;
        }
        return nullptr;
    };
    auto last_byte = [](const Instr& in) { return advance(in.addr24, in.bytes.size() - 1); };
    auto inside = [&](uint32_t a, const Instr& in) {
        return addr_text(a) + " is inside the instruction at " + addr_text(in.addr24) + " (" + in.text + ")";
    };
    const char* const rule = " (runner/src/kit/recomp_kit.md, \"Free bytes\")";
    for (const FreeBytes& fb : f.free_bytes) {
        size_t faults = r.errors.size();
        for (auto [a, b] : fb.ranges) {
            const Instr* first = holding(canonical(a));
            const Instr* last = holding(canonical(b));
            const std::string what = a == b ? "the free-bytes address " + addr_text(a)
                                            : "the free-bytes range " + addr_text(a) + "-$" + hex(b & 0xFFFF, 4);
            if (!first) ctx.error(f.path, fb.line, "the free bytes at " + addr_text(a) + " are not in the file's listing");
            else if (canonical(first->addr24) != canonical(a))
                ctx.error(f.path, fb.line, what + ": " + inside(a, *first) + ": " +
                                               (a == b ? "a single address is an instruction's first byte"
                                                       : "a range starts at the first byte of an instruction") + rule);
            if (a == b) continue;
            if (!last)
                ctx.error(f.path, fb.line, what + ": " + addr_text(b) + " is in no instruction of the file's listing" + rule);
            else if (canonical(last_byte(*last)) != canonical(b))
                ctx.error(f.path, fb.line, what + ": " + (canonical(last->addr24) == canonical(b)
                                                            ? addr_text(b) + " is the first byte of the instruction at " +
                                                                  addr_text(last->addr24) + " (" + last->text + ")"
                                                            : inside(b, *last)) +
                                               ", which ends at " + addr_text(last_byte(*last)) +
                                               ": a range ends at the last byte of its last instruction" + rule);
        }
        // The instructions it names, where its bounds hold (one fault, one message).
        if (fb.ranges.size() != 1 || r.errors.size() != faults) continue;
        bool bare = false;
        std::vector<NamedInstr> said = named_instructions(fb.words, bare);
        if (said.empty()) continue;
        // The instructions the line covers: those starting in its range (a
        // single address: the one that starts there).
        uint32_t a = canonical(fb.ranges[0].first), b = canonical(fb.ranges[0].second);
        std::vector<const Instr*> covered;
        for (const Instr* in : order)
            if (canonical(in->addr24) >= a && canonical(in->addr24) <= b) covered.push_back(in);
        std::string said_text, covered_text;
        for (const NamedInstr& n : said) said_text += (said_text.empty() ? "" : ", ") + n.text();
        for (const Instr* in : covered) covered_text += (covered_text.empty() ? "" : ", ") + in->text;
        if (covered_text.empty()) covered_text = "no instruction";
        size_t k = 0;
        for (const Instr* in : covered)
            if (k < said.size() && names(said[k], *in)) ++k;
        const std::string where = fb.ranges[0].first == fb.ranges[0].second
                                      ? addr_text(fb.ranges[0].first)
                                      : addr_text(fb.ranges[0].first) + "-$" + hex(fb.ranges[0].second & 0xFFFF, 4);
        if (k < said.size())
            ctx.error(f.path, fb.line, "the free-bytes line names " + said_text + ", but " + where + " covers " +
                                           covered_text + ": the instructions a line names are ones its range covers, "
                                           "in their order" + rule);
        else if (bare && covered.size() != said.size())
            ctx.error(f.path, fb.line, "the free-bytes line names " + said_text + " and nothing else, but " + where +
                                           " covers " + covered_text + ": a line that lists its instructions lists "
                                           "every one its range covers" + rule);
    }
}

// ---- Extents and gaps ------------------------------------------------------------------

// The file's listed bytes (its own runs, data lines too), by canonical address.
std::set<uint32_t> listed_bytes(const FileInfo& f) {
    std::set<uint32_t> listed;
    for (const Run& run : f.runs)
        for (const Instr& in : run.instrs)
            for (size_t j = 0; j < in.bytes.size(); ++j) listed.insert(canonical(advance(in.addr24, j)));
    return listed;
}

// Where the flow of an "interpret" line enters unlisted bytes: the
// interpreter runs the cartridge's code from there up to the next listed
// byte. Canonical address -> the line.
std::map<uint32_t, int> interpret_entries_of(const FileInfo& f, const std::set<uint32_t>& listed) {
    std::map<uint32_t, int> entries;
    for (const Run& run : f.runs)
        for (const Instr& in : run.instrs) {
            if (in.data) continue;
            bool interp = false;
            for (const Note& n : in.notes) interp = interp || n.word == "interpret";
            if (!interp) continue;
            const std::string mn = kOps[in.bytes[0]].mn;
            Mode md = kOps[in.bytes[0]].mode;
            uint32_t nx = canonical(advance(in.addr24, in.bytes.size()));
            bool ends = mn == "RTS" || mn == "RTL" || mn == "RTI" || mn == "BRA" || mn == "BRL" || mn == "JMP" ||
                        mn == "JML" || mn == "STP";
            if (!ends && !listed.count(nx)) entries.emplace(nx, in.line);
            if (md == REL8 || md == REL16 || (mn == "JMP" && md == ABS)) {
                uint32_t t = canonical(branch_target(in));
                if (!listed.count(t)) entries.emplace(t, in.line);
            }
        }
    return entries;
}

namespace {

// A listed byte's file and line, by canonical address (the first file that
// lists it).
using ByteOwners = std::map<uint32_t, std::pair<const FileInfo*, const Instr*>>;

// A gap line names only bytes that no line lists: a byte the file itself
// lists fails, and so does one that another routine lists unless the line
// reads "not this routine's". One error per stretch of such bytes that one
// file lists, naming the gap line and the listing lines.
void check_gap_lines(const FileInfo& f, const ByteOwners& others, Result& r) {
    if (f.gaps.empty()) return;
    Ctx ctx{&r.errors};
    std::map<uint32_t, const Instr*> own;
    for (const Run& run : f.runs)
        for (const Instr& in : run.instrs)
            for (size_t j = 0; j < in.bytes.size(); ++j) own.emplace(canonical(advance(in.addr24, j)), &in);
    const char* const rules = " (runner/src/kit/recomp_kit.md, \"Partial listings\")";
    for (const Stretch& g : f.gaps) {
        struct Hit {
            const FileInfo* file;
            const Instr* first;
            const Instr* last;
            uint32_t from, to;
        };
        std::vector<Hit> hits;
        const uint32_t bank = g.first & 0xFF0000;
        for (uint32_t a = g.first; a <= g.last; ++a) {
            const uint32_t c = canonical(a);
            const FileInfo* file = nullptr;
            const Instr* in = nullptr;
            if (auto it = own.find(c); it != own.end()) {
                file = &f, in = it->second;
            } else if (auto jt = others.find(c); jt != others.end() && !g.others) {
                file = jt->second.first, in = jt->second.second;
            }
            if (!file) continue;
            if (!hits.empty() && hits.back().file == file && hits.back().to + 1 == a) {
                hits.back().to = a;
                hits.back().last = in;
            } else {
                hits.push_back({file, in, in, a, a});
            }
        }
        for (const Hit& h : hits) {
            const std::string what = addr_text(bank | (h.from & 0xFFFF)) +
                                     (h.to > h.from ? "-$" + hex(h.to & 0xFFFF, 4) : "");
            const std::string where = h.file->path + ":" + std::to_string(h.first->line) +
                                      (h.last->line != h.first->line ? "-" + std::to_string(h.last->line) : "") +
                                      ", \"" + (h.first->data ? std::string(".db") : h.first->text) + "\"";
            if (h.file == &f)
                ctx.error(f.path, g.line, "the gap line names " + what + ", which this file lists (" + where +
                                              "): a gap line names only bytes that no line lists; take them out of "
                                              "the gap line" + rules);
            else
                ctx.error(f.path, g.line, "the gap line names " + what + ", which " + h.file->label + " lists (" +
                                              where + "): a gap line names only bytes that no line lists; one that "
                                              "names another routine's bytes on purpose reads \"gap: $BB:AAAA-$AAAA "
                                              "not this routine's: ...\"" + rules);
        }
    }
}

} // namespace

std::vector<ShortTail> short_tails(const std::vector<FileInfo>& files, const std::vector<LabelRow>& labels) {
    // canonical address -> its row (the one in the canonical bank where a
    // bank-$00 label names the same bytes)
    std::map<uint32_t, const LabelRow*> by_addr;
    std::map<std::string, const LabelRow*> by_name;
    for (const LabelRow& row : labels) {
        auto [it, fresh] = by_addr.emplace(canonical(row.addr24), &row);
        if (!fresh && row.addr24 == it->first) it->second = &row;
        by_name.emplace(row.name, &row);
    }
    // Bytes any file lists are named by their listing line (the next
    // routine's own bytes before its label, such as an RTL it branches back to).
    std::set<uint32_t> anywhere;
    for (const FileInfo& f : files) {
        std::set<uint32_t> l = listed_bytes(f);
        anywhere.insert(l.begin(), l.end());
    }
    std::vector<ShortTail> out;
    for (const FileInfo& f : files) {
        auto row = by_name.find(f.label);
        if (f.runs.empty() || row == by_name.end()) continue;
        const uint32_t start = canonical(row->second->addr24);
        auto next = by_addr.upper_bound(start);
        if (next == by_addr.end() || (next->first & 0xFF0000) != (start & 0xFF0000)) continue;
        const uint32_t end = next->first; // the next label's first byte
        // What names the bytes of [start, end): the listing, the gap lines and
        // the interpret flows (up to the next listed byte).
        const std::set<uint32_t> listed = listed_bytes(f);
        std::set<uint32_t> named(listed.lower_bound(start), listed.lower_bound(end));
        for (const Stretch& g : f.gaps)
            for (uint32_t a = std::max(canonical(g.first), start); a <= canonical(g.last) && a < end; ++a) named.insert(a);
        for (auto [e, line] : interpret_entries_of(f, listed)) {
            (void)line;
            auto stop = listed.upper_bound(e);
            for (uint32_t a = std::max(e, start); a < end && (stop == listed.end() || a < *stop); ++a) named.insert(a);
        }
        if (named.empty()) continue; // the listing lies elsewhere
        // The tail: after the last named byte up to the next label, or up to
        // bytes another file lists before it.
        const uint32_t last_named = *named.rbegin();
        auto listed_on = anywhere.upper_bound(last_named);
        const uint32_t stop = listed_on != anywhere.end() && *listed_on < end ? *listed_on : end;
        if (last_named + 1 == stop) continue;
        // An extent that ends before the next label states the routine's end.
        bool stated = false;
        for (const Stretch& x : f.extents)
            stated = stated || (canonical(x.last) >= start && canonical(x.last) + 1 < end);
        if (stated) continue;
        out.push_back({f.label, f.path, next->second->name, f.precision, last_named + 1, stop - 1});
    }
    std::sort(out.begin(), out.end(), [](const ShortTail& a, const ShortTail& b) { return a.first < b.first; });
    return out;
}

void check_extents(const FileInfo& f, const std::set<uint32_t>& label_addrs, Result& r) {
    Ctx ctx{&r.errors};
    if (f.runs.empty()) {
        for (const Stretch& x : f.extents)
            ctx.error(f.path, x.line, "an extent line in a file without a listing: there is nothing to meet it");
        return;
    }
    const std::set<uint32_t> listed = listed_bytes(f);
    const std::map<uint32_t, int> interpret_entries = interpret_entries_of(f, listed);
    auto in_gap = [&](uint32_t a) -> const Stretch* {
        for (const Stretch& g : f.gaps)
            if (a >= canonical(g.first) && a <= canonical(g.last)) return &g;
        return nullptr;
    };
    // The ranges to meet: each stated extent, and from the first to the last
    // listed byte of each bank.
    struct Range {
        uint32_t first, last;
        const Stretch* extent;
    };
    std::vector<Range> ranges;
    for (const Stretch& x : f.extents) {
        if (x.last < x.first) continue;
        ranges.push_back({canonical(x.first), canonical(x.last), &x});
        // Only an end a description states counts as stated.
        ++(x.next_label.empty() ? r.extents : r.next_label_extents);
    }
    for (auto it = listed.begin(); it != listed.end();) {
        uint32_t bank = *it & 0xFF0000, first = *it, last = *it;
        for (; it != listed.end() && (*it & 0xFF0000) == bank; ++it) last = *it;
        ranges.push_back({first, last, nullptr});
    }
    const char* const hint =
        ": list it, or name it: \"// interpret\" on the line whose flow enters it (the interpreter runs the "
        "cartridge's code there), or \"// gap: $BB:AAAA-$AAAA what lies there\" (runner/src/kit/recomp_kit.md, "
        "\"Partial listings\")";
    std::set<uint32_t> reported, counted;
    for (const Range& g : ranges) {
        uint32_t a = g.first;
        while (a <= g.last) {
            if (listed.count(a)) {
                ++a;
                continue;
            }
            // A stretch of unlisted bytes: [a, e] up to the next listed byte or the range's end.
            uint32_t e = a;
            while (e < g.last && !listed.count(e + 1)) ++e;
            // Between two runs: where a label starts inside the stretch, the
            // bytes there are that label's (a routine whose runs lie apart),
            // not this one's; a stated extent keeps them.
            if (!g.extent) {
                auto l = label_addrs.lower_bound(a);
                if (l != label_addrs.end() && *l <= e) {
                    a = e + 1;
                    continue;
                }
            }
            // The bytes of it that nothing names.
            std::vector<std::pair<uint32_t, uint32_t>> unnamed;
            bool by_interpret = false;
            for (uint32_t b = a; b <= e; ++b) {
                if (interpret_entries.count(b)) by_interpret = true;
                if (by_interpret || in_gap(b)) continue;
                if (!unnamed.empty() && unnamed.back().second + 1 == b) unnamed.back().second = b;
                else unnamed.push_back({b, b});
            }
            if (counted.insert(a).second) {
                if (by_interpret) ++r.named_interpret;
                else if (unnamed.empty()) ++r.named_gaps;
            }
            for (auto [u, v] : unnamed) {
                if (!reported.insert(u).second) continue;
                std::string what = addr_text(u) + (v > u ? "-$" + hex(v & 0xFFFF, 4) : "") + " (" +
                                   std::to_string(v - u + 1) + (v > u ? " bytes)" : " byte)");
                int line = g.extent ? g.extent->line : 1;
                if (g.extent && u > *listed.rbegin())
                    ctx.error(f.path, line, "the listing ends at " + addr_text(*listed.rbegin()) +
                                                ", before the stated end " + addr_text(g.extent->last) +
                                                " of the extent " + addr_text(g.extent->first) + "-$" +
                                                hex(g.extent->last & 0xFFFF, 4) + ": " + what +
                                                " is listed by nothing and named nowhere" + hint);
                else if (g.extent)
                    ctx.error(f.path, line, what + ", inside the stated extent " + addr_text(g.extent->first) + "-$" +
                                                hex(g.extent->last & 0xFFFF, 4) +
                                                ", is listed by nothing and named nowhere" + hint);
                else {
                    // The line of the listed instruction before it.
                    for (const Run& run : f.runs)
                        for (const Instr& in : run.instrs)
                            if (canonical(in.addr24) < u) line = in.line;
                    ctx.error(f.path, line, what + ", between listed bytes of the routine (" + addr_text(g.first) +
                                                "-$" + hex(g.last & 0xFFFF, 4) +
                                                "), is listed by nothing and named nowhere" + hint);
                }
            }
            a = e + 1;
        }
    }
}

void check_extent_ends(const FileInfo& f, const std::vector<LabelRow>* labels, Result& r) {
    Ctx ctx{&r.errors};
    if (f.runs.empty()) return;
    const std::set<uint32_t> listed = listed_bytes(f);
    auto range_text = [](uint32_t a, uint32_t b) {
        return addr_text(a) + (b > a ? "-$" + hex(b & 0xFFFF, 4) : "");
    };
    for (const Stretch& x : f.extents) {
        if (x.last < x.first) continue;
        const uint32_t first = canonical(x.first), last = canonical(x.last);
        const std::string extent = range_text(first, last);
        if (x.next_label.empty()) {
            // A stated end: the listing runs on to no byte after it in its
            // bank, except where another of the file's extents goes on and
            // at the byte that the wider reading of a "reread" immediate
            // inside the extent takes as its high byte (listed for that
            // reading).
            std::set<uint32_t> wide;
            for (const Run& run : f.runs)
                for (const Instr& in : run.instrs) {
                    bool reread = false;
                    for (const Note& n : in.notes) reread = reread || n.word == "reread";
                    const uint32_t a = canonical(in.addr24);
                    if (reread && a >= first && a <= last) wide.insert(canonical(advance(in.addr24, in.bytes.size())));
                }
            auto elsewhere = [&](uint32_t a) {
                if (wide.count(a)) return true;
                for (const Stretch& y : f.extents)
                    if (&y != &x && a >= canonical(y.first) && a <= canonical(y.last)) return true;
                return false;
            };
            auto past = listed.upper_bound(last);
            while (past != listed.end() && elsewhere(*past)) ++past;
            if (past != listed.end() && (*past & 0xFF0000) == (last & 0xFF0000)) {
                uint32_t to = *past;
                while (listed.count(to + 1) && !elsewhere(to + 1) && ((to + 1) & 0xFF0000) == (last & 0xFF0000)) ++to;
                int line = x.line;
                for (const Run& run : f.runs)
                    for (const Instr& in : run.instrs)
                        for (size_t j = 0; j < in.bytes.size(); ++j)
                            if (canonical(advance(in.addr24, j)) == *past) line = in.line;
                ctx.error(f.path, line,
                          "the listing runs past the stated end " + addr_text(last) + " of the extent " + extent +
                              " (line " + std::to_string(x.line) + "): " + range_text(*past, to) +
                              " is listed after it; bytes past a stated end are not the routine's: name data there "
                              "on a gap line (\"// gap: $BB:AAAA-$AAAA the table that ... reads (cartridge data)\"), "
                              "or state the end the description gives (runner/src/kit/recomp_kit.md, \"Extents\")");
            }
            // The routine's own bytes are never another routine's.
            for (const Stretch& g : f.gaps) {
                if (!g.others) continue;
                const uint32_t a = std::max(canonical(g.first), first), b = std::min(canonical(g.last), last);
                if (a > b) continue;
                ctx.error(f.path, g.line,
                          "the gap line calls " + range_text(a, b) + " not this routine's, but it lies inside the "
                              "routine's stated extent " + extent + " (line " + std::to_string(x.line) +
                              "): bytes of a stated extent are the routine's own; name what lies there without "
                              "\"not this routine's\" (runner/src/kit/recomp_kit.md, \"Extents\")");
            }
            continue;
        }
        // An end that the next label fixes: the first label after the start
        // begins at the byte after it.
        if (!labels) continue;
        const LabelRow* next = nullptr;
        for (const LabelRow& row : *labels) {
            const uint32_t c = canonical(row.addr24);
            if (c > first && (c & 0xFF0000) == (first & 0xFF0000) &&
                (!next || c < canonical(next->addr24) || (c == canonical(next->addr24) && row.addr24 == c)))
                next = &row;
        }
        if (next && canonical(next->addr24) == last + 1 && next->name == x.next_label) continue;
        const std::string what = next ? "the next label after " + addr_text(first) + " is " + next->name + " at " +
                                            addr_text(canonical(next->addr24))
                                      : "no label follows " + addr_text(first) + " in its bank";
        ctx.error(f.path, x.line,
                  "the extent " + extent + " reads \"up to the next label " + x.next_label + "\", but " + what +
                      ": an extent up to the next label ends at the byte before it and names it; an end that a "
                      "description states reads otherwise (runner/src/kit/recomp_kit.md, \"Extents\")");
    }
}

// ---- The check -----------------------------------------------------------------------

bool variant_definition(const std::string& line, std::string& label, std::string& variant) {
    if (line.compare(0, 3, "int") != 0 || line.size() < 4 || !std::isspace(static_cast<unsigned char>(line[3])))
        return false;
    size_t p = 3;
    auto skip = [&] {
        while (p < line.size() && std::isspace(static_cast<unsigned char>(line[p]))) ++p;
    };
    skip();
    size_t b = p;
    while (p < line.size() && is_ident_char(line[p])) ++p;
    std::string name = line.substr(b, p - b);
    if (!is_identifier(name) || name.size() < 6) return false;
    std::string v = name.substr(name.size() - 5);
    if (v[0] != '_' || v[1] != 'M' || (v[2] != '0' && v[2] != '1') || v[3] != 'X' || (v[4] != '0' && v[4] != '1'))
        return false;
    skip();
    if (p >= line.size() || line[p] != '(') return false;
    ++p;
    skip();
    if (line.compare(p, 9, "RecompCpu") != 0) return false;
    p += 9;
    skip();
    if (p >= line.size() || line[p] != '*') return false;
    label = name.substr(0, name.size() - 5);
    variant = v.substr(1);
    return true;
}

FileInfo parse_file(const SourceFile& file, std::vector<std::string>& errors) {
    Ctx ctx{&errors};
    FileInfo f;
    f.path = file.path;
    f.label = stem_of(f.path);
    std::vector<std::string> lines;
    size_t p = 0;
    const std::string& t = file.text;
    std::vector<size_t> starts;
    while (p <= t.size()) {
        size_t e = t.find('\n', p);
        if (e == std::string::npos) e = t.size();
        std::string l = t.substr(p, e - p);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
        starts.push_back(p);
        p = e + 1;
    }
    read_opening_comment(ctx, lines, f);
    for (size_t n = 0; n < lines.size(); ++n)
        if (starts_with(lines[n], kGeneratedMarker)) {
            if (f.marker_line) {
                ctx.error(f.path, static_cast<int>(n + 1), "a second generated-body marker");
                break;
            }
            f.marker_line = static_cast<int>(n + 1);
            f.marker_pos = starts[n];
        }
    return f;
}

// ---- Stated addresses ---------------------------------------------------------------

namespace {

// What an instruction names: a branch's or JMP/JSR's destination in its
// bank, a JSL's or JML's, an indirect jump's pointer (bank-relative: the
// low word is what is compared). False for any other instruction.
bool named_target(const Instr& in, uint32_t& out, bool& indirect) {
    const auto& b = in.bytes;
    uint32_t bank = in.addr24 & 0xFF0000;
    const std::string mn = kOps[b[0]].mn;
    indirect = false;
    switch (kOps[b[0]].mode) {
    case REL8:
    case REL16: out = branch_target(in); return true;
    case ABS:
        if (mn != "JSR" && mn != "JMP") return false;
        out = bank | static_cast<uint32_t>(b[1] | b[2] << 8);
        return true;
    case LONG:
        if (mn != "JSL" && mn != "JML") return false;
        out = static_cast<uint32_t>(b[1] | b[2] << 8 | b[3] << 16);
        return true;
    case ABSI:
    case ABSIX:
    case ABSIL:
        indirect = true;
        out = bank | static_cast<uint32_t>(b[1] | b[2] << 8);
        return true;
    default: return false;
    }
}

} // namespace

void check_stated(const std::vector<FileInfo>& infos, const std::vector<std::string>& texts,
                  const std::vector<LabelRow>* labels, Result& r) {
    Ctx ctx{&r.errors};
    bool any = false;
    for (const FileInfo& f : infos) any = any || !f.stated.empty();
    if (!any) return;
    // Every listed byte and instruction start, and every block start, by canonical address.
    std::map<uint32_t, std::pair<const FileInfo*, const Instr*>> owner, start;
    std::set<uint32_t> blocks;
    for (size_t i = 0; i < infos.size(); ++i) {
        const FileInfo& f = infos[i];
        for (const Run& run : f.runs)
            for (const Instr& in : run.instrs) {
                if (!in.data) start.emplace(canonical(in.addr24), std::make_pair(&f, &in));
                for (size_t j = 0; j < in.bytes.size(); ++j)
                    owner.emplace(canonical(advance(in.addr24, j)), std::make_pair(&f, &in));
            }
        std::set<uint32_t> b = block_starts(i < texts.size() ? texts[i] : std::string(), f);
        blocks.insert(b.begin(), b.end());
    }
    std::map<std::string, uint32_t> label_at;
    if (labels)
        for (const LabelRow& row : *labels) label_at.emplace(row.name, row.addr24);
    auto where = [](const std::pair<const FileInfo*, const Instr*>& o) {
        return o.first->path + ":" + std::to_string(o.second->line);
    };
    // What the listing has at a: the instruction that starts there, the
    // instruction or data line a lies inside, or nothing.
    auto has_at = [&](uint32_t a24) {
        uint32_t a = canonical(a24);
        auto s = start.find(a);
        if (s != start.end()) return "the listing has " + s->second.second->text + " there (" + where(s->second) + ")";
        auto o = owner.find(a);
        if (o == owner.end()) return "no line lists " + addr_text(a24);
        const Instr& in = *o->second.second;
        if (in.data) return addr_text(a24) + " is a data byte of the listing (.db at " + addr_text(in.addr24) + ", " +
                            where(o->second) + ")";
        return addr_text(a24) + " is inside " + in.text + " at " + addr_text(in.addr24) + " (" + where(o->second) + ")";
    };
    for (const FileInfo& f : infos)
        for (const StatedAt& st : f.stated) {
            std::string what = "stated at " + addr_text(st.addr24) + " ";
            uint32_t a = canonical(st.addr24);
            if (st.kind == StatedAt::Kind::kNotMet) {
                r.not_met.push_back({f.path, st.line, st.addr24, st.step});
                continue;
            }
            if (st.kind == StatedAt::Kind::kBlock) {
                if (blocks.count(a)) {
                    ++r.stated_blocks;
                    continue;
                }
                std::string inside;
                auto b = blocks.upper_bound(a);
                if (b != blocks.begin() && (*std::prev(b) >> 16) == (a >> 16))
                    inside = ", in the block that starts at " + addr_text(*std::prev(b));
                ctx.error(f.path, st.line, what + "block: no KIT_BLOCK starts there; " + has_at(st.addr24) + inside);
                continue;
            }
            what += st.mnemonic + (st.target.empty() ? "" : " " + st.target);
            auto s = start.find(a);
            if (s == start.end() || kOps[s->second.second->bytes[0]].mn != st.mnemonic) {
                ctx.error(f.path, st.line, what + ": " + has_at(st.addr24));
                continue;
            }
            if (!st.target.empty()) {
                const Instr& in = *s->second.second;
                uint32_t named = 0, want = 0;
                bool indirect = false, templ = false;
                std::string shown = st.target;
                if (parse_dollar_address(st.target, want, templ)) {
                    if (templ) want |= st.addr24 & 0xFF0000;
                } else if (label_at.count(st.target)) {
                    want = label_at[st.target];
                    shown += " (" + addr_text(want) + ")";
                } else {
                    ctx.error(f.path, st.line, what + ": " + st.target + " is not a label of the label list" +
                                                   (labels ? "" : " (the step was given none)"));
                    continue;
                }
                if (!named_target(in, named, indirect)) {
                    ctx.error(f.path, st.line, what + ": the listing's " + in.text + " there (" + where(s->second) +
                                                   ") names no target");
                    continue;
                }
                bool same = indirect ? (named & 0xFFFF) == (want & 0xFFFF) : canonical(named) == canonical(want);
                if (!same) {
                    std::string callee;
                    if (labels)
                        for (const LabelRow& row : *labels)
                            if (canonical(row.addr24) == canonical(named)) callee = " (" + row.name + ")";
                    ctx.error(f.path, st.line, what + ": the listing's " + in.text + " there (" + where(s->second) +
                                                   ") names " + addr_text(named) + callee + ", not " + shown);
                    continue;
                }
            }
            ++r.stated_instructions;
            if (st.mnemonic == "JSR" || st.mnemonic == "JSL")
                ++(st.target.empty() ? r.stated_calls_unnamed : r.stated_calls_named);
        }
}

void check_files(const std::vector<SourceFile>& files, Result& r) {
    check_files(files, nullptr, r);
}

void check_files(const std::vector<SourceFile>& files, const std::vector<LabelRow>* labels, Result& r) {
    Ctx ctx{&r.errors};
    std::vector<FileInfo> infos(files.size());
    std::vector<std::vector<Block>> blocks(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        infos[i] = parse_file(files[i], r.errors);
        blocks[i] = find_blocks(files[i].text);
        for (const Run& run : infos[i].runs) r.instructions += static_cast<int>(run.instrs.size());
    }
    std::set<uint32_t> label_addrs;
    if (labels)
        for (const LabelRow& row : *labels) label_addrs.insert(canonical(row.addr24));
    for (const FileInfo& f : infos) {
        // A routine file: game/<bank>/LABEL.cpp (shared bodies are headers).
        const std::string& p = f.path;
        size_t slash = p.find_last_of('/');
        if (slash == std::string::npos || slash < 3 || p.size() < 4 || p.compare(p.size() - 4, 4, ".cpp") != 0) continue;
        std::string bank = p.substr(slash - 2, 2);
        int k = f.precision == Precision::kInstruction ? 0 : f.precision == Precision::kReconstructed ? 1
                : f.precision == Precision::kEffect ? 2 : -1;
        if (k >= 0) ++r.precision_by_bank[bank][k];
    }
    const BankForms forms = bank_forms(infos);
    for (const FileInfo& f : infos) {
        check_free_bytes_with(f, infos, &forms, r);
        check_free_byte_ranges(f, r);
        check_extents(f, label_addrs, r);
        check_extent_ends(f, labels, r);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const FileInfo& f = infos[i];
        bool annotated = false;
        for (const Run& run : f.runs)
            for (const Instr& in : run.instrs)
                for (const Note& n : in.notes) annotated = annotated || n.word != "cycles";
        if (!f.marker_line) {
            // A hand body's listing takes only documented block counts (checked below).
            if (annotated)
                ctx.error(f.path, 1, "annotations other than cycles on a listing without a generated body: no line needs them");
            continue;
        }
        if (f.precision != Precision::kInstruction && f.precision != Precision::kReconstructed) {
            ctx.error(f.path, f.marker_line, "a generated body needs precision instruction or reconstructed");
            continue;
        }
        if (files[i].text.substr(0, f.marker_pos).find("#include \"recomp_labels.h\"") == std::string::npos)
            ctx.error(f.path, f.marker_line, "a file with a generated body includes \"recomp_labels.h\" above the marker");
        if (!labels) continue;
        ++r.generated;
        // A copy ("listing: same bytes as LABEL at bank $BB") is generated from
        // that label's listing at the copy's bank, after the file's own runs
        // (a routine that runs on through copies of other labels' code).
        FileInfo src = f;
        for (const Entry& e : f.entries) {
            if (e.alias.empty()) continue;
            for (const FileInfo& o : infos)
                if (o.label == e.alias && !o.runs.empty())
                    for (Run run : o.runs) {
                        for (Instr& in : run.instrs) {
                            in.addr24 = e.alias_bank << 16 | (in.addr24 & 0xFFFF);
                            in.line = e.line;
                            in.notes.clear();
                        }
                        src.runs.push_back(run);
                    }
        }
        std::string want = generate_body(src, *labels, r.errors, &r.dead_flags);
        std::string have = files[i].text.substr(f.marker_pos);
        if (want != have) {
            r.stale.push_back(i);
            if (!r.write)
                ctx.error(f.path, f.marker_line,
                          std::string("the generated body is stale or was edited by hand; run: ") + kRegenerateCommand);
            else
                r.rewritten.push_back({files[i].path, files[i].text.substr(0, f.marker_pos) + want});
        }
    }

    // Every listed instruction and byte, by canonical address.
    std::map<uint32_t, InstrRef> starts;
    std::map<uint32_t, std::pair<uint8_t, std::string>> bytes; // byte, "path:line"
    ByteOwners owners;
    for (const FileInfo& f : infos)
        for (size_t ri = 0; ri < f.runs.size(); ++ri)
            for (size_t k = 0; k < f.runs[ri].instrs.size(); ++k) {
                const Instr& in = f.runs[ri].instrs[k];
                if (!in.data) starts.emplace(canonical(in.addr24), InstrRef{&f, static_cast<int>(ri), k});
                for (size_t j = 0; j < in.bytes.size(); ++j) {
                    uint32_t a = canonical(advance(in.addr24, j));
                    owners.emplace(a, std::make_pair(&f, &in));
                    std::string where = f.path + ":" + std::to_string(in.line);
                    auto [it, fresh] = bytes.emplace(a, std::make_pair(in.bytes[j], where));
                    if (!fresh && it->second.first != in.bytes[j])
                        ctx.error(f.path, in.line, "the listing gives $" + hex(in.bytes[j], 2) + " at " +
                                                       addr_text(advance(in.addr24, j)) + " but " + it->second.second +
                                                       " gives $" + hex(it->second.first, 2));
                }
            }

    for (const FileInfo& f : infos) check_gap_lines(f, owners, r);
    {
        // Block starts come from the body as it is, or as it is rewritten.
        std::vector<std::string> texts(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            texts[i] = files[i].text;
            for (const auto& [path, text] : r.rewritten)
                if (path == files[i].path) texts[i] = text;
        }
        check_stated(infos, texts, labels, r);
    }
    if (labels) {
        r.short_tails = short_tails(infos, *labels);
        // The next label fixes a routine's extent: a tail of one to three
        // bytes before it is the routine's own and is listed or named. A
        // longer stretch is other code or data and is only counted.
        for (const ShortTail& t : r.short_tails) {
            uint32_t n = t.last - t.first + 1;
            if (n > 3) continue;
            int line = 1;
            for (const FileInfo& f : infos)
                if (f.path == t.path) line = f.precision_line > 0 ? f.precision_line : 1;
            ctx.error(t.path, line,
                      "the listing ends " + std::to_string(n) + " byte" + (n == 1 ? "" : "s") + " before its next label " +
                          t.next + " (" + addr_text(t.first) + (n == 1 ? "" : "-$" + addr_text(t.last).substr(4)) +
                          " listed by nothing, named nowhere): list them, or name them on a gap line (what they "
                          "are: data, another routine's bytes, or bytes the steps' forms leave over)");
        }
    }

    // The blocks.
    for (size_t i = 0; i < infos.size(); ++i) {
        const FileInfo& f = infos[i];
        bool strict = f.precision == Precision::kInstruction || f.precision == Precision::kReconstructed;
        struct Parsed {
            std::vector<uint32_t> addrs;
            std::vector<uint8_t> ops;
            int line;
            int cycles;
            std::vector<std::pair<bool, bool>> widths; // per opcode: M, X 8 bits
        };
        std::vector<Parsed> parsed;
        std::set<uint32_t> heads;
        // A block of a generated body may be a reading of the listed bytes
        // with other widths ("reread"): its opcodes, in order, are then the
        // instructions those bytes give with the widths of each.
        auto a_reading = [&](const Parsed& pb, uint32_t a) {
            if (!f.marker_line || pb.line <= f.marker_line || pb.ops.size() != pb.widths.size()) return false;
            for (size_t k = 0; k < pb.ops.size(); ++k) {
                auto b = bytes.find(canonical(a));
                if (b == bytes.end() || b->second.first != pb.ops[k]) return false;
                size_t n = op_length(pb.ops[k], pb.widths[k].first, pb.widths[k].second);
                for (size_t j = 1; j < n; ++j)
                    if (!bytes.count(canonical(advance(a, j)))) return false;
                a = advance(a, n);
            }
            return true;
        };
        for (const Block& b : blocks[i]) {
            Parsed pb{{}, {}, b.line, 0, {}};
            std::string why;
            if (!block_addresses(b.addr_expr, f, pb.addrs, why) ||
                !block_opcodes(b.cycles_expr, pb.ops, why, &pb.cycles, &pb.widths)) {
                if (strict) ctx.error(f.path, b.line, "KIT_BLOCK not understood: " + why);
                continue;
            }
            heads.insert(pb.addrs.begin(), pb.addrs.end());
            parsed.push_back(pb);
        }
        for (const Parsed& pb : parsed)
            for (uint32_t a : pb.addrs) {
                auto it = starts.find(a);
                if (it == starts.end()) {
                    if (a_reading(pb, a)) ++r.blocks_checked;
                    else if (strict) ctx.error(f.path, pb.line, "block " + addr_text(a) + ": no listed instruction starts there");
                    continue;
                }
                auto next = heads.upper_bound(a);
                uint32_t limit = next == heads.end() ? 0x1000000u : *next;
                const Run& run = it->second.file->runs[it->second.run];
                std::vector<uint8_t> expected;
                for (size_t k = it->second.index; k < run.instrs.size(); ++k) {
                    if (canonical(run.instrs[k].addr24) >= limit || run.instrs[k].data) break;
                    expected.push_back(run.instrs[k].bytes[0]);
                }
                std::vector<uint8_t> e = expected, g = pb.ops;
                std::sort(e.begin(), e.end());
                std::sort(g.begin(), g.end());
                ++r.blocks_checked;
                if (e == g && !f.marker_line)
                    for (const Note& n : run.instrs[it->second.index].notes)
                        if (n.word == "cycles" && (n.args.size() != 1 || std::to_string(pb.cycles) != n.args[0]))
                            ctx.error(f.path, pb.line,
                                      "the block at " + addr_text(a) + " takes " + std::to_string(pb.cycles) +
                                          " cycles, not the documented " + (n.args.size() == 1 ? n.args[0] : "?"));
                if (e != g && !a_reading(pb, a)) {
                    std::vector<uint8_t> missing, extra;
                    std::set_difference(e.begin(), e.end(), g.begin(), g.end(), std::back_inserter(missing));
                    std::set_difference(g.begin(), g.end(), e.begin(), e.end(), std::back_inserter(extra));
                    ctx.error(f.path, pb.line,
                              "block " + addr_text(a) + ": kit_cycles names the opcodes " + ops_text(pb.ops) +
                                  " but the listing has " + ops_text(expected) + " (in the listing only: " +
                                  ops_text(missing) + "; in kit_cycles only: " + ops_text(extra) + ")");
                }
            }
        if (!f.marker_line)
            for (const Run& run : f.runs)
                for (const Instr& in : run.instrs)
                    for (const Note& n : in.notes)
                        if (n.word == "cycles" && !heads.count(canonical(in.addr24)))
                            ctx.error(f.path, n.line, "a documented count where no KIT_BLOCK of this file starts");
    }

    // The image: each label's runs and copies in the order of its opening comment.
    std::map<std::string, const FileInfo*> own; // label -> file with its own listing
    for (const FileInfo& f : infos)
        if (!f.runs.empty()) own.emplace(f.label, &f);
    std::vector<Chunk> chunks;
    for (const FileInfo& f : infos)
        for (const Entry& e : f.entries) {
            if (e.run >= 0) {
                Chunk c{f.runs[e.run].instrs.front().addr24, {}, f.label};
                for (const Instr& in : f.runs[e.run].instrs) c.bytes.insert(c.bytes.end(), in.bytes.begin(), in.bytes.end());
                chunks.push_back(c);
                continue;
            }
            auto it = own.find(e.alias);
            if (it == own.end()) {
                ctx.error(f.path, e.line, "no file lists the label " + e.alias);
                continue;
            }
            for (const Run& run : it->second->runs) {
                uint32_t from = run.instrs.front().addr24;
                uint32_t to = e.alias_bank << 16 | (from & 0xFFFF);
                if (canonical(to) != canonical(from)) {
                    ctx.error(f.path, e.line, "bank $" + hex(e.alias_bank, 2) + " does not show the bytes at " +
                                                  addr_text(from));
                    break;
                }
                Chunk c{to, {}, f.label};
                for (const Instr& in : run.instrs) c.bytes.insert(c.bytes.end(), in.bytes.begin(), in.bytes.end());
                chunks.push_back(c);
            }
        }
    // The host calls the generated routines' listing lines name.
    for (const FileInfo& f : infos) {
        if (!f.marker_line) continue;
        for (const Run& run : f.runs)
            for (const Instr& in : run.instrs) {
                for (const Note& n : in.notes) {
                    if ((n.word == "host" || n.word == "host_value") && n.args.size() == 1) {
                        r.host_sites.push_back({in.addr24, in.bytes, n.word == "host" ? 'h' : 'v', n.args[0], f.label, 0, {}});
                    } else if ((n.word == "host_load" || n.word == "host_combine" || n.word == "host_combine_after") &&
                               !n.args.empty()) {
                        // A value of A or a combine: translated code only; listed
                        // so that the load knows the routine's calls.
                        r.host_sites.push_back({in.addr24, in.bytes, n.word == "host_load" ? 'a' : 'c', n.args[0], f.label, 0, {}});
                    } else if (n.word == "by_index" && in.bytes[0] == 0xFC) {
                        // A call by index: the interpreter's hook needs the
                        // count of targets (carried as the site's target24).
                        uint32_t count = 0;
                        for (const Note& t : in.notes)
                            if (t.word == "targets") count += static_cast<uint32_t>(t.args.size());
                        r.host_sites.push_back({in.addr24, in.bytes, 'i', "by_index", f.label, count, {}});
                    } else if (n.word == "mend" && n.args.size() == 2) {
                        // The target's instruction goes with the site: the load
                        // hooks a mend only where both stand as listed.
                        HostSite m{in.addr24, in.bytes, 'm', n.args[0], f.label, 0, {}};
                        uint32_t t = 0;
                        // The routine's own instruction there, else the
                        // first of the label's listing it jumps to.
                        auto find_in = [&](const FileInfo& g) {
                            for (const Run& tr : g.runs)
                                for (const Instr& ti : tr.instrs)
                                    if (ti.addr24 == t && !ti.data) {
                                        m.target24 = t;
                                        m.target_bytes = ti.bytes;
                                        return true;
                                    }
                            return false;
                        };
                        if (mend_target(n.args[1], in.addr24, t) && !find_in(f))
                            for (const FileInfo& g : infos)
                                if (find_in(g)) break;
                        r.host_sites.push_back(m);
                    }
                }
            }
    }
    std::sort(r.host_sites.begin(), r.host_sites.end(),
              [](const HostSite& a, const HostSite& b) { return a.addr24 < b.addr24; });
    std::stable_sort(chunks.begin(), chunks.end(), [](const Chunk& a, const Chunk& b) { return a.label < b.label; });
    std::set<std::string> label_set;
    for (const Chunk& c : chunks) label_set.insert(c.label);
    r.routines = static_cast<int>(label_set.size());
    r.chunks = std::move(chunks);
}

// The target of a mend ("$AAAA" in the site's bank, or "$BB:AAAA").
bool mend_target(const std::string& t, uint32_t site24, uint32_t& out) {
    bool in_site_bank = false;
    if (!parse_dollar_address(t, out, in_site_bank)) return false;
    if (in_site_bank) out |= site24 & 0xFF0000;
    return true;
}

std::string image_source(const Result& r) {
    std::string s;
    s += "// Generated from the listings in the routine files' opening comments by\n";
    s += "// qvr1_gen_listing. Do not edit.\n";
    s += "#include \"listing_image.h\"\n\nnamespace {\n\n";
    for (size_t i = 0; i < r.chunks.size(); ++i) {
        const Chunk& c = r.chunks[i];
        s += "// " + c.label + " " + addr_text(c.addr24) + "\n";
        s += "const uint8_t kChunk" + std::to_string(i) + "[] = {";
        for (size_t k = 0; k < c.bytes.size(); ++k) {
            if (k % 16 == 0) s += "\n   ";
            s += " 0x" + hex(c.bytes[k], 2) + ",";
        }
        s += "\n};\n";
    }
    s += "\n} // namespace\n\nconst ListingChunk g_listing_chunks[] = {\n";
    for (size_t i = 0; i < r.chunks.size(); ++i) {
        const Chunk& c = r.chunks[i];
        s += "    {0x" + hex(c.addr24, 6) + ", " + std::to_string(c.bytes.size()) + ", kChunk" + std::to_string(i) +
             ", \"" + c.label + "\"},\n";
    }
    if (r.chunks.empty()) s += "    {0, 0, nullptr, \"\"},\n";
    s += "};\n\nconst uint32_t g_listing_chunk_count = " + std::to_string(r.chunks.size()) + ";\n";
    s += "\nconst ListingHostSite g_listing_host_sites[] = {\n";
    for (const HostSite& h : r.host_sites) {
        s += "    {0x" + hex(h.addr24, 6) + ", " + std::to_string(h.bytes.size()) + ", {";
        for (size_t k = 0; k < 4; ++k) s += (k ? ", " : "") + std::string("0x") + hex(k < h.bytes.size() ? h.bytes[k] : 0, 2);
        s += std::string("}, '") + h.kind + "', \"" + h.call + "\", \"" + h.label + "\", 0x" + hex(h.target24, 6) + ", " +
             std::to_string(h.target_bytes.size()) + ", {";
        for (size_t k = 0; k < 4; ++k)
            s += (k ? ", " : "") + std::string("0x") + hex(k < h.target_bytes.size() ? h.target_bytes[k] : 0, 2);
        s += "}},\n";
    }
    if (r.host_sites.empty()) s += "    {0, 0, {0, 0, 0, 0}, 'h', \"\", \"\", 0, 0, {0, 0, 0, 0}},\n";
    s += "};\n\nconst uint32_t g_listing_host_site_count = " + std::to_string(r.host_sites.size()) + ";\n";
    return s;
}

} // namespace listing
