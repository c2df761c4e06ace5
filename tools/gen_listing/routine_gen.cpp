// The routine generator: the body of an instruction-level routine file made
// from its listing (the format and the annotations are in listing.h, the
// generated form in runner/src/kit/recomp_kit.md).
//
// Per variant of the label (widths from game/labels.tsv), the generator
// walks the listing from the label's address along the control flow and
// tracks the widths (REP, SEP, PHP/PLP pairs, "widths" annotations); it
// stops with file:line where it cannot (an XCE, a PLP without its PHP).
// Where paths meet with different widths, the instructions from there on
// get one copy per set of widths, up to where the copies meet again; a
// line with a "reread" annotation whose immediate the variant's widths read
// with another length is read anew from the listed bytes (the same bytes as
// other instructions, until that reading meets a listed instruction).
// Blocks start at the entry, at
// every branch or jump target inside the listing, after every conditional
// branch and call, and where an annotation says so. A mend site starts no
// block of its own: inside a block its test sits between two charges of the
// block's cycles (the second without a yield test). Each instruction becomes
// one line of kit code with the listing line as its comment; the addressing
// helpers' charging forms and kit_branch charge the conditional cycles.
//
// The dead-flag pass: within a block, a flag (N, V, Z or C) that an
// instruction sets and a later instruction of the same block sets again
// before anything reads it is not computed (the helper's flag mask,
// recomp_kit.h). Every flag is live at the block's end and before whatever
// could observe or keep it: a call, jump, return, a host call, a mend, PHP,
// PLP, REP, SEP, XCE, WAI, and any instruction the pass does not know.
#include "listing.h"
#include "opcodes65816.h"

#include "kit_cycles.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <numeric>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace listing {

using namespace op65816;

const char* const kGeneratedMarker = "// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.";
const char* const kRegenerateCommand = "cmake --build build --target game_regen";

bool read_labels(const std::string& text, std::vector<LabelRow>& rows, std::string& why) {
    static const char* const kVariants[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};
    auto bad = [&why](int line, const std::string& what) {
        why = "line " + std::to_string(line) + ": " + what;
        return false;
    };
    std::istringstream in(text);
    std::string line;
    int n = 0;
    std::map<uint32_t, int> address_line;
    std::map<std::string, int> name_line;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string x;
        while (std::getline(ss, x, '\t')) f.push_back(x);
        if (f.size() != 3) return bad(n, "expected address, label and target variants separated by tabs");
        if (f[0].size() != 6 || f[0].find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return bad(n, "address must be six hexadecimal digits");
        LabelRow r{static_cast<uint32_t>(std::stoul(f[0], nullptr, 16)), f[1], {}, n};
        if (!is_identifier(r.name)) return bad(n, "label is not an identifier");
        std::stringstream vs(f[2]);
        while (std::getline(vs, x, ',')) {
            if (std::find(std::begin(kVariants), std::end(kVariants), x) == std::end(kVariants))
                return bad(n, "unknown variant '" + x + "'");
            if (std::find(r.variants.begin(), r.variants.end(), x) != r.variants.end())
                return bad(n, "variant listed twice");
            r.variants.push_back(x);
        }
        if (auto [at, fresh] = address_line.emplace(r.addr24, n); !fresh)
            return bad(n, "address also listed at line " + std::to_string(at->second));
        if (auto [at, fresh] = name_line.emplace(r.name, n); !fresh)
            return bad(n, "label also listed at line " + std::to_string(at->second));
        rows.push_back(r);
    }
    return true;
}

namespace {

std::string hx(unsigned v, int digits) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%0*X", digits, v);
    return b;
}

std::string block_name(uint32_t a24) {
    char b[16];
    std::snprintf(b, sizeof b, "block_%04X", a24 & 0xFFFF);
    return b;
}

uint32_t next_addr(const Instr& in) { return advance(in.addr24, in.bytes.size()); }

// What an instruction does to the flow.
enum class Flow { kNext, kBranch, kAlways, kCall, kEnd };

Flow flow_of(uint8_t op) {
    switch (op) {
    case 0x10: case 0x30: case 0x50: case 0x70: case 0x90: case 0xB0: case 0xD0: case 0xF0: return Flow::kBranch;
    case 0x80: case 0x82: case 0x4C: case 0x5C: return Flow::kAlways;
    case 0x20: case 0x22: case 0xFC: return Flow::kCall;
    case 0x60: case 0x6B: case 0x40: case 0xCB: case 0x6C: case 0x7C: case 0xDC: case 0xDB: return Flow::kEnd;
    default: return Flow::kNext;
    }
}

// The target of a branch or direct jump/call (24-bit).
uint32_t target_of(const Instr& in) {
    const auto& b = in.bytes;
    uint32_t bank = in.addr24 & 0xFF0000;
    switch (kOps[b[0]].mode) {
    case REL8: return bank | ((in.addr24 + 2 + static_cast<uint32_t>(static_cast<int8_t>(b[1]))) & 0xFFFF);
    case REL16: return bank | ((in.addr24 + 3 + static_cast<uint32_t>(static_cast<int16_t>(b[1] | b[2] << 8))) & 0xFFFF);
    case ABS: return bank | static_cast<uint32_t>(b[1] | b[2] << 8);
    case LONG: return static_cast<uint32_t>(b[1] | b[2] << 8 | b[3] << 16);
    default: return 0;
    }
}

struct Widths {
    int m = 16, x = 16;
    bool operator==(const Widths& o) const { return m == o.m && x == o.x; }
};

struct State {
    Widths w;
    std::vector<Widths> php; // PHP pushes
    bool php_known = true;
};

const char* const kCond[8] = {"!cpu->flag_n", "cpu->flag_n", "!cpu->flag_v", "cpu->flag_v",
                              "!cpu->flag_c", "cpu->flag_c", "!cpu->flag_z", "cpu->flag_z"};

// The flag bits (as in P).
constexpr uint8_t kFN = 0x80, kFV = 0x40, kFZ = 0x02, kFC = 0x01;
constexpr uint8_t kNZ = kFN | kFZ, kNZC = kNZ | kFC, kNVZC = kNZC | kFV;

// The flags an instruction sets and reads, for the dead-flag pass; a barrier
// needs every flag live before it.
struct FlagUse {
    uint8_t sets = 0, reads = 0;
    bool barrier = false;
    bool trimmable = false; // its helper takes a flag mask
};

FlagUse flag_use(uint8_t op) {
    const std::string mn = kOps[op].mn;
    FlagUse u;
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (mn == n) return true;
        return false;
    };
    Flow fl = flow_of(op);
    if (fl == Flow::kBranch) {
        static const uint8_t kBranchFlag[4] = {0x80, 0x40, 0x01, 0x02}; // BPL/BMI N, BVC/BVS V, BCC/BCS C, BNE/BEQ Z
        u.reads = kBranchFlag[op >> 6];
        return u;
    }
    if (fl != Flow::kNext) {
        u.barrier = true;
        return u;
    }
    if (is({"LDA", "ORA", "AND", "EOR", "LDX", "LDY", "INX", "INY", "DEX", "DEY", "TAX", "TAY", "TXA", "TYA", "TXY",
            "TYX", "TSX", "TSC", "TCD", "TDC", "XBA", "PLA", "PLX", "PLY", "PLB", "PLD", "INC", "DEC"}))
        u.sets = kNZ;
    else if (is({"ADC", "SBC"}))
        u.sets = kNVZC, u.reads = kFC;
    else if (is({"ROL", "ROR"}))
        u.sets = kNZC, u.reads = kFC;
    else if (is({"CMP", "CPX", "CPY", "ASL", "LSR"}))
        u.sets = kNZC;
    else if (mn == "BIT")
        u.sets = kOps[op].mode == IMM_M ? kFZ : kFN | kFV | kFZ;
    else if (is({"TSB", "TRB"}))
        u.sets = kFZ;
    else if (is({"CLC", "SEC"})) {
        u.sets = kFC;
        return u; // always emitted
    } else if (mn == "CLV") {
        u.sets = kFV;
        return u;
    } else if (!is({"STA", "STZ", "STX", "STY", "PHA", "PHX", "PHY", "PHB", "PHK", "PHD", "PEA", "PEI", "PER", "TXS",
                    "TCS", "NOP", "CLI", "SEI", "CLD", "SED"}))
        u.barrier = true; // PHP, PLP, REP, SEP, XCE, WAI, BRK, COP, STP, MVN, MVP (which can yield
                          // inside the move) and anything else
    u.trimmable = u.sets != 0;
    return u;
}

// The template argument of a helper that computes only the flags in `keep`
// of the ones it sets ("" when it computes them all).
std::string flag_arg(uint8_t sets, uint8_t keep) {
    if (keep == sets) return "";
    if (keep == 0) return "<kNoFlags>";
    std::string t;
    static const std::pair<uint8_t, const char*> kNames[4] = {
        {kFN, "kFlagN"}, {kFV, "kFlagV"}, {kFZ, "kFlagZ"}, {kFC, "kFlagC"}};
    for (auto [bit, name] : kNames)
        if (keep & bit) t += (t.empty() ? "" : " | ") + std::string(name);
    return "<" + t + ">";
}

struct Gen {
    const FileInfo& f;
    const std::vector<LabelRow>& labels;
    std::vector<std::string>& errors;
    std::vector<const Instr*> order;           // listed instructions in file order
    std::map<uint32_t, size_t> at;             // address -> index in order
    std::map<uint32_t, const Instr*> data;     // the data lines (".db"), by address
    std::set<std::pair<std::string, int>> used_notes; // (word, line)
    std::vector<const Instr*> lines_ = {};          // every listing line (code and data) in file order
    std::map<uint32_t, uint8_t> bytes_ = {};        // every listed byte of the file
    std::map<uint32_t, size_t> byte_line_ = {};     // the line of lines_ that lists each byte
    std::map<uint32_t, size_t> line_pos_ = {};      // a listed instruction's place in lines_
    std::deque<Instr> readings_ = {};               // instructions read anew from the listed bytes ("reread")
    bool failed = false;
    std::string flags_ = {}; // the template argument of the instruction being emitted
    std::string operand_ = {}; // where set, the operand value of the instruction being emitted
    int dead_flags = 0;      // flag computations left out

    void error(int line, const std::string& what) {
        errors.push_back(f.path + ":" + std::to_string(line) + ": " + what);
        failed = true;
    }

    const Note* note(const Instr& in, const char* word) {
        const Note* n = find_note(in, word);
        if (n) used_notes.insert({n->word, n->line});
        return n;
    }
    // The annotation without marking it used.
    static const Note* find_note(const Instr& in, const char* word) {
        for (const Note& n : in.notes)
            if (n.word == word) return &n;
        return nullptr;
    }
    std::vector<std::string> targets(const Instr& in) {
        std::vector<std::string> out;
        for (const Note& n : in.notes)
            if (n.word == "targets") {
                used_notes.insert({n.word, n.line});
                out.insert(out.end(), n.args.begin(), n.args.end());
            }
        return out;
    }

    const LabelRow* label_at(uint32_t a24) {
        for (const LabelRow& r : labels)
            if (r.addr24 == a24) return &r;
        for (const LabelRow& r : labels)
            if (canonical(r.addr24) == canonical(a24) && (a24 & 0xFFFF) >= 0x8000) return &r;
        return nullptr;
    }
    const LabelRow* label_named(const std::string& n) {
        for (const LabelRow& r : labels)
            if (r.name == n) return &r;
        return nullptr;
    }

    // "lbl::NAME" of the label at the address, or "" (with an error).
    std::string lbl(const Instr& in, uint32_t a24, const char* what) {
        if (data.count(a24) && !label_at(a24)) {
            error(in.line, std::string(what) + " " + addr_text(a24) + " is a data line (\".db\"), not code");
            return "lbl::UNKNOWN";
        }
        const LabelRow* r = label_at(a24);
        if (!r) {
            error(in.line, std::string(what) + " " + addr_text(a24) + " is neither in the listing nor a label");
            return "lbl::UNKNOWN";
        }
        return "lbl::" + r->name;
    }

    // ---- The walk ----------------------------------------------------------------

    // A node of the walk: one instruction reached with one set of widths.
    // Where paths meet with different widths the address has one node, and
    // so one copy of its block, per set of widths. A listed line whose
    // immediate the widths read with another length is, with its "reread"
    // annotation, read anew from the listed bytes under those widths, and so
    // is every instruction that reading runs into until it meets a listed
    // instruction again (or a label, which takes the flow).
    struct Node {
        const Instr* in; // the listing line, or a reading of the listed bytes
        State s;         // on entry
        size_t pos;      // the listing line that holds its address (the body's order)
        bool reread;     // read anew from the listed bytes
        int fall = -1;   // the node the flow goes on at after it (next instruction), or -1
        int taken = -1;  // the node its branch or jump goes to, or -1
        int mend = -1;   // the node its mend goes to, or -1
        int call_ret = -1; // a long_call's return node, or -1
        int handback = -1; // the node the interpreter hands the frame back at after a gap ("interpret $AAAA"), or -1
        bool apart = false; // its fall-through is a goto (the next node of the body is another)
    };

    struct Walk {
        std::vector<Node> nodes;
        std::map<std::pair<uint32_t, int>, int> at; // (address, widths) -> node
        std::set<int> starts;                       // block starts
        std::set<int> mends;                        // mend sites (a start only where a block starts anyway)
        std::set<int> gotos;                        // targets of gotos
        std::vector<int> todo;
        std::vector<int> emit;                      // the nodes in the body's order
        bool rereads = false;                       // some node is read anew
    };

    static int wcode(const Widths& w) { return (w.m == 8 ? 2 : 0) | (w.x == 8 ? 1 : 0); }
    static std::string wtext(const Widths& w) { return "m" + std::to_string(w.m) + " x" + std::to_string(w.x); }

    static bool fits(const Instr& in, const Widths& w) {
        switch (kOps[in.bytes[0]].mode) {
        case IMM_M: return in.bytes.size() == (w.m == 8 ? 2u : 3u);
        case IMM_X: return in.bytes.size() == (w.x == 8 ? 2u : 3u);
        default: return true;
        }
    }

    Widths parse_widths(const Note& n) {
        Widths w;
        bool ok = n.args.size() == 2;
        for (const std::string& a : n.args) {
            if (a == "m8") w.m = 8;
            else if (a == "m16") w.m = 16;
            else if (a == "x8") w.x = 8;
            else if (a == "x16") w.x = 16;
            else ok = false;
        }
        if (!ok) error(n.line, "the widths annotation reads \"widths mW xW\" (W = 8 or 16)");
        return w;
    }

    // The state after the instruction (for every successor).
    State after(const Instr& in, State s) {
        uint8_t op = in.bytes[0];
        // A widths annotation is needed where the flow goes on after the line.
        Flow fl0 = flow_of(op);
        const Note* wn = fl0 == Flow::kEnd || fl0 == Flow::kAlways ? nullptr : note(in, "widths");
        if (op == 0xC2 || op == 0xE2) {
            bool set = op == 0xE2;
            if (in.bytes[1] & 0x20) s.w.m = set ? 8 : 16;
            if (in.bytes[1] & 0x10) s.w.x = set ? 8 : 16;
        } else if (op == 0x08) {
            s.php.push_back(s.w);
        } else if (op == 0x28) {
            if (!wn && (!s.php_known || s.php.empty()))
                error(in.line, "PLP without a PHP of this routine to pair with: give the widths after it "
                               "(\"// widths mW xW\" on this line)");
            if (!s.php.empty()) {
                s.w = s.php.back();
                s.php.pop_back();
            }
        } else if (op == 0xFB) {
            if (!wn) error(in.line, "XCE: the widths after it cannot be followed; give them (\"// widths mW xW\")");
        } else if (op == 0x40) {
        }
        if (wn) s.w = parse_widths(*wn);
        return s;
    }

    // The instruction at a24 read from the file's listed bytes with widths w,
    // or null (with an error at `line`) where the listing does not hold them.
    const Instr* read_at(uint32_t a24, const Widths& w, int line) {
        Instr r;
        r.addr24 = a24;
        r.line = line;
        size_t n = 1;
        for (size_t j = 0; j < n; ++j) {
            uint32_t a = advance(a24, j);
            auto b = bytes_.find(a);
            if (b == bytes_.end()) {
                error(line, "read with " + wtext(w) + ", the instruction at " + addr_text(a24) + " needs the byte at " +
                                addr_text(a) + ", which the listing does not hold");
                return nullptr;
            }
            r.bytes.push_back(b->second);
            if (j == 0) n = op_length(b->second, w.m == 8, w.x == 8);
        }
        for (const Instr& have : readings_)
            if (have.addr24 == a24 && have.bytes == r.bytes) return &have;
        r.text = disassemble(a24, r.bytes);
        readings_.push_back(r);
        return &readings_.back();
    }

    // The node of the instruction at a24 reached with state s (made and
    // queued when new), or -1 where the flow leaves the listing there.
    // `reading`: the flow comes from an instruction read anew, so an address
    // inside the listed bytes (not at a label) is read anew too.
    int reach(Walk& wk, uint32_t a24, const State& s, bool reading) {
        const auto key = std::make_pair(a24, wcode(s.w));
        if (auto it = wk.at.find(key); it != wk.at.end()) {
            State& have = wk.nodes[static_cast<size_t>(it->second)].s;
            if (have.php_known && (!s.php_known || s.php.size() != have.php.size() ||
                                   !std::equal(s.php.begin(), s.php.end(), have.php.begin()))) {
                have.php_known = false;
                wk.todo.push_back(it->second);
            }
            return it->second;
        }
        const Instr* in = nullptr;
        bool reread = false;
        size_t pos = 0;
        if (auto l = at.find(a24); l != at.end()) {
            in = order[l->second];
            pos = line_pos_.at(a24);
            // A misfit without the annotation stays the listed line: its
            // immediate is refused where the code is made.
            if (const Note* rn = find_note(*in, "reread"); rn && !fits(*in, s.w)) {
                used_notes.insert({rn->word, rn->line});
                in = read_at(a24, s.w, in->line);
                reread = true;
            }
        } else if (reading && !label_at(a24) && byte_line_.count(a24)) {
            pos = byte_line_.at(a24);
            in = read_at(a24, s.w, lines_[pos]->line);
            reread = true;
        }
        if (!in) return -1;
        wk.rereads = wk.rereads || reread;
        wk.nodes.push_back(Node{in, s, pos, reread});
        const int id = static_cast<int>(wk.nodes.size() - 1);
        wk.at.emplace(key, id);
        wk.todo.push_back(id);
        return id;
    }

    Walk walk(uint32_t entry, Widths w0) {
        Walk wk;
        if (!at.count(entry)) {
            error(1, "the label's address " + addr_text(entry) + " is not in the listing");
            return wk;
        }
        State s0;
        s0.w = w0;
        const int e = reach(wk, entry, s0, false);
        if (e < 0) return wk;
        wk.starts.insert(e);
        while (!wk.todo.empty() && !failed) {
            const int n = wk.todo.back();
            wk.todo.pop_back();
            const Instr& in = *wk.nodes[static_cast<size_t>(n)].in;
            const bool reading = wk.nodes[static_cast<size_t>(n)].reread;
            const State pre = wk.nodes[static_cast<size_t>(n)].s;
            State s = after(in, pre);
            uint8_t op = in.bytes[0];
            Flow fl = flow_of(op);
            uint32_t nx = next_addr(in);
            if (fl == Flow::kBranch || fl == Flow::kAlways) {
                uint32_t t = target_of(in);
                if (op != 0x5C || (t >> 16) == (in.addr24 >> 16)) {
                    const int id = reach(wk, t, s, reading);
                    wk.nodes[static_cast<size_t>(n)].taken = id;
                    if (id >= 0) {
                        wk.starts.insert(id);
                        wk.gotos.insert(id);
                    }
                }
            }
            // An indirect long jump made a long call by the return address
            // pushed before it: the flow goes on at the return.
            if (op == 0xDC)
                if (const Note* lc = note(in, "long_call")) {
                    uint32_t t = 0;
                    if (lc->args.size() != 1 || !mend_target(lc->args[0], in.addr24, t) || !at.count(t) ||
                        data.count(t)) {
                        error(lc->line, "the long_call annotation reads \"long_call $AAAA\", a listed instruction of the routine");
                    } else {
                        const int id = reach(wk, t, s, reading);
                        wk.nodes[static_cast<size_t>(n)].call_ret = id;
                        if (id >= 0) {
                            wk.starts.insert(id);
                            wk.gotos.insert(id);
                        }
                    }
                }
            if (fl == Flow::kBranch || fl == Flow::kCall || fl == Flow::kNext) {
                const int id = reach(wk, nx, s, reading);
                wk.nodes[static_cast<size_t>(n)].fall = id;
                if (id >= 0 && fl != Flow::kNext) wk.starts.insert(id);
            }
            // A gap that the flow runs through: "interpret $AAAA" on the line
            // before it (a conditional branch's fall-through too) names where
            // the interpreter hands the frame back, a listed instruction
            // (reached with the widths after the line) or a label (a tail
            // jump there).
            if ((fl == Flow::kCall || fl == Flow::kNext || fl == Flow::kBranch) &&
                wk.nodes[static_cast<size_t>(n)].fall < 0)
                if (const Note* ip = find_note(in, "interpret"); ip && !ip->args.empty()) {
                    uint32_t t = 0;
                    if (ip->args.size() != 1 || !mend_target(ip->args[0], in.addr24, t) || data.count(t) ||
                        (!at.count(t) && !label_at(t))) {
                        error(ip->line, "the interpret annotation reads \"interpret\" or \"interpret $AAAA\", $AAAA a "
                                        "listed instruction of the routine or a label, where the interpreter hands back");
                    } else if (at.count(t)) {
                        const int id = reach(wk, t, s, false);
                        wk.nodes[static_cast<size_t>(n)].handback = id;
                        if (id >= 0) {
                            wk.starts.insert(id);
                            wk.gotos.insert(id);
                        }
                    }
                }
            // A mend: its target is reached from the site with the state
            // before the site's instruction. The site starts a block only
            // where one starts anyway (a host branch's always does): inside a
            // block the mend is asked at the site, between two charges of the
            // block's cycles ("Split charges" in variant()).
            if (const Note* mn = jump_note(in)) {
                uint32_t t = 0;
                const bool hb = mn->word == "host_branch";
                if (!mend_of(in, t)) {
                    error(mn->line, hb ? "the host_branch annotation reads \"host_branch NAME $AAAA\""
                                       : "the mend annotation reads \"mend NAME $AAAA\"");
                } else if (hb && (!at.count(t) || data.count(t))) {
                    error(mn->line, "the host_branch's target " + addr_text(t) + " is not a listed instruction of the routine");
                } else if (!at.count(t)) {
                    // Else a label of the site's bank: the mend jumps there
                    // (its frame handed on, as a tail jump).
                    if (!label_at(t) || (t >> 16) != (in.addr24 >> 16) || data.count(t))
                        error(mn->line, "the mend's target " + addr_text(t) +
                                            " is neither a listed instruction of the routine nor a label of its bank");
                    wk.mends.insert(n);
                } else {
                    (hb ? wk.starts : wk.mends).insert(n);
                    const int id = reach(wk, t, pre, false);
                    wk.nodes[static_cast<size_t>(n)].mend = id;
                    if (id >= 0) {
                        wk.starts.insert(id);
                        wk.gotos.insert(id);
                    }
                }
            }
        }
        // Annotated block starts: the listing's reading's (a variant that
        // reads the bytes anew has the blocks of its flow alone).
        if (!wk.rereads)
            for (size_t n = 0; n < wk.nodes.size(); ++n) {
                const Instr& in = *wk.nodes[n].in;
                if (note(in, "block") || note(in, "cycles")) wk.starts.insert(static_cast<int>(n));
            }
        // A host value asked before a line's block (host_ask, a routine's
        // hold_if on a line that is no call): the line starts a block.
        for (size_t n = 0; n < wk.nodes.size(); ++n)
            if (find_note(*wk.nodes[n].in, "host_ask") || routine_hold(*wk.nodes[n].in))
                wk.starts.insert(static_cast<int>(n));
        // The body's order: the listing's, an address's copies by their
        // widths (16 bits first). A fall-through to a node that does not come
        // next is a goto to a block start.
        wk.emit.resize(wk.nodes.size());
        std::iota(wk.emit.begin(), wk.emit.end(), 0);
        std::sort(wk.emit.begin(), wk.emit.end(), [&](int a, int b) {
            const Node& x = wk.nodes[static_cast<size_t>(a)];
            const Node& y = wk.nodes[static_cast<size_t>(b)];
            return std::make_tuple(x.pos, x.in->addr24, wcode(x.s.w)) < std::make_tuple(y.pos, y.in->addr24, wcode(y.s.w));
        });
        for (size_t k = 0; k < wk.emit.size(); ++k) {
            Node& nd = wk.nodes[static_cast<size_t>(wk.emit[k])];
            if (nd.fall < 0) continue;
            const Node& f = wk.nodes[static_cast<size_t>(nd.fall)];
            const bool next = k + 1 < wk.emit.size() && wk.emit[k + 1] == nd.fall;
            const bool listed_next = nd.reread || f.reread || at.at(f.in->addr24) == at.at(nd.in->addr24) + 1;
            if (next && listed_next) continue;
            nd.apart = true;
            wk.starts.insert(nd.fall);
            wk.gotos.insert(nd.fall);
        }
        return wk;
    }

    // The label of a node's block: block_AAAA, with the widths where the
    // address has copies for several ("block_B478_m8").
    std::string name(const Walk& wk, int n) const {
        const Node& nd = wk.nodes[static_cast<size_t>(n)];
        std::set<int> ms, xs;
        for (int c = 0; c < 4; ++c)
            if (wk.at.count({nd.in->addr24, c})) ms.insert(c >> 1), xs.insert(c & 1);
        std::string suffix;
        if (ms.size() > 1) suffix += "m" + std::to_string(nd.s.w.m);
        if (xs.size() > 1) suffix += "x" + std::to_string(nd.s.w.x);
        return block_name(nd.in->addr24) + (suffix.empty() ? "" : "_" + suffix);
    }

    // ---- Code of one instruction ---------------------------------------------------

    std::string ea(const Instr& in, uint32_t block, bool read) {
        const auto& b = in.bytes;
        std::string B = hx(block, 6);
        std::string b1 = b.size() > 1 ? hx(b[1], 2) : "";
        std::string w = b.size() > 2 ? hx(static_cast<unsigned>(b[1] | b[2] << 8), 4) : "";
        std::string l = b.size() > 3 ? hx(static_cast<unsigned>(b[1] | b[2] << 8 | b[3] << 16), 6) : "";
        switch (kOps[b[0]].mode) {
        case DP: return "kit_dp_c(cpu, " + B + ", " + b1 + ")";
        case DPX: return "kit_dp_x_c(cpu, " + B + ", " + b1 + ")";
        case DPY: return "kit_dp_y_c(cpu, " + B + ", " + b1 + ")";
        case DPI: return "kit_dp_ind_c(cpu, " + B + ", " + b1 + ")";
        case DPIX: return "kit_dp_x_ind_c(cpu, " + B + ", " + b1 + ")";
        case DPIY: return std::string(read ? "kit_dp_ind_y_rd" : "kit_dp_ind_y_c") + "(cpu, " + B + ", " + b1 + ")";
        case DPIL: return "kit_dp_ind_long_c(cpu, " + B + ", " + b1 + ")";
        case DPILY: return "kit_dp_ind_long_y_c(cpu, " + B + ", " + b1 + ")";
        case SR: return "kit_sr(cpu, " + b1 + ")";
        case SRIY: return "kit_sr_ind_y(cpu, " + b1 + ")";
        case ABS: return "kit_abs(cpu, " + w + ")";
        case ABSX: return read ? "kit_abs_x_rd(cpu, " + B + ", " + w + ")" : "kit_abs_x(cpu, " + w + ")";
        case ABSY: return read ? "kit_abs_y_rd(cpu, " + B + ", " + w + ")" : "kit_abs_y(cpu, " + w + ")";
        case LONG: return "kit_long(cpu, " + l + ")";
        case LONGX: return "kit_long_x(cpu, " + l + ")";
        default: return "";
        }
    }

    // The operand value of a read in width wd (immediate or memory).
    std::string value(const Instr& in, uint32_t block, int wd) {
        const auto& b = in.bytes;
        Mode m = kOps[b[0]].mode;
        if (!operand_.empty()) return operand_; // the operand read once, kept for a host combine
        if (m == IMM_M || m == IMM_X) {
            if ((wd == 8) != (b.size() == 2)) {
                error(in.line, "the immediate has " + std::to_string(b.size() - 1) + " byte(s) but the width is " +
                                   std::to_string(wd) + " bits here (\"// widths mW xW\" where the widths are "
                                   "others than followed, \"// reread\" where these widths read the listed bytes as "
                                   "other instructions)");
                return "0";
            }
            std::string imm = b.size() == 2 ? hx(b[1], 2) : hx(static_cast<unsigned>(b[1] | b[2] << 8), 4);
            if (const Note* hv = note(in, "host_value")) {
                if (hv->args.size() != 1) {
                    error(hv->line, "the host_value annotation reads \"host_value NAME\"");
                    return imm;
                }
                std::string call = "kit_host_value(cpu, host_call::" + hv->args[0] + ", " + imm + ")";
                return wd == 8 ? "static_cast<uint8_t>(" + call + ")" : call;
            }
            return imm;
        }
        return "kit_rd" + std::to_string(wd) + "(cpu, " + ea(in, block, true) + ")";
    }

    // Straight-line code of a non-flow instruction ("" = none).
    std::string code(const Instr& in, const State& s, uint32_t block) {
        const auto& b = in.bytes;
        uint8_t op = b[0];
        std::string mn = kOps[op].mn;
        Mode mode = kOps[op].mode;
        std::string M = std::to_string(s.w.m), X = std::to_string(s.w.x);
        auto call = [](const std::string& fn) { return fn + "(cpu);"; };
        if (mn == "LDA" || mn == "ORA" || mn == "AND" || mn == "EOR" || mn == "ADC" || mn == "SBC" || mn == "CMP")
            return "kit_" + lower(mn) + M + flags_ + "(cpu, " + value(in, block, s.w.m) + ");";
        if (mn == "BIT")
            return (mode == IMM_M ? "kit_bit_imm" : "kit_bit") + M + flags_ + "(cpu, " + value(in, block, s.w.m) + ");";
        if (mn == "LDX" || mn == "LDY" || mn == "CPX" || mn == "CPY")
            return "kit_" + lower(mn) + X + flags_ + "(cpu, " + value(in, block, s.w.x) + ");";
        if (mn == "STA" || mn == "STZ")
            return "kit_wr" + M + "(cpu, " + ea(in, block, false) + ", " + (mn == "STA" ? "cpu->a" : "0") + ");";
        if (mn == "STX" || mn == "STY")
            return "kit_wr" + X + "(cpu, " + ea(in, block, false) + ", " + (mn == "STX" ? "cpu->x" : "cpu->y") + ");";
        if (mn == "ASL" || mn == "LSR" || mn == "ROL" || mn == "ROR" || mn == "INC" || mn == "DEC" || mn == "TSB" ||
            mn == "TRB") {
            if (mode == ACC) return call("kit_" + lower(mn) + "_a" + M + flags_);
            return "kit_" + lower(mn) + M + flags_ + "(cpu, " + ea(in, block, false) + ");";
        }
        if (mn == "INX" || mn == "INY" || mn == "DEX" || mn == "DEY" || mn == "TAX" || mn == "TAY" || mn == "TSX" ||
            mn == "TXY" || mn == "TYX" || mn == "PHX" || mn == "PHY" || mn == "PLX" || mn == "PLY")
            return call("kit_" + lower(mn) + X + flags_);
        if (mn == "TXA" || mn == "TYA" || mn == "PHA" || mn == "PLA") return call("kit_" + lower(mn) + M + flags_);
        if (mn == "TXS" || mn == "TCS" || mn == "TSC" || mn == "TCD" || mn == "TDC" || mn == "XBA" || mn == "CLC" ||
            mn == "SEC" || mn == "CLI" || mn == "SEI" || mn == "CLD" || mn == "SED" || mn == "CLV" || mn == "XCE" ||
            mn == "PHP" || mn == "PLP" || mn == "PHB" || mn == "PLB" || mn == "PHK" || mn == "PHD" || mn == "PLD")
            return call("kit_" + lower(mn) + flags_);
        if (mn == "REP" || mn == "SEP") return "kit_" + lower(mn) + "(cpu, " + hx(b[1], 2) + ");";
        if (mn == "PEA") return "kit_pea(cpu, " + hx(static_cast<unsigned>(b[1] | b[2] << 8), 4) + ");";
        if (mn == "PEI") return "kit_pei_c(cpu, " + hx(block, 6) + ", " + hx(b[1], 2) + ");";
        if (mn == "PER")
            return "kit_pea(cpu, " +
                   hx((in.addr24 + 3 + static_cast<uint32_t>(static_cast<int16_t>(b[1] | b[2] << 8))) & 0xFFFF, 4) +
                   ");";
        if (mn == "MVN" || mn == "MVP") // the move can stop inside itself at the deadline
            return "KIT_" + mn + "(" + hx(in.addr24, 6) + ", " + hx(block, 6) + ", " + hx(b[1], 2) + ", " +
                   hx(b[2], 2) + ");";
        if (mn == "NOP") return "";
        error(in.line, mn + " has no generated form: write this routine by hand and say why");
        return "";
    }

    static std::string lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    // ---- One variant -----------------------------------------------------------------

    struct Out {
        std::vector<std::pair<std::string, std::string>> lines; // code, comment
        void add(const std::string& code, const std::string& comment = "") { lines.push_back({code, comment}); }
    };

    std::string variant(const LabelRow& row, const std::string& vname, GenStats* stats) {
        Widths w0;
        w0.m = vname[1] == '1' ? 8 : 16;
        w0.x = vname[3] == '1' ? 8 : 16;
        Walk wk = walk(row.addr24, w0);
        if (failed) return "";
        std::string fn = row.name + "_" + vname;
        std::map<int, uint8_t> keep = live_flags(wk);
        Out o;
        o.add("int " + fn + "(RecompCpu* cpu) {");
        // A hold_if on a line that is no call holds the barrier from there
        // until the routine returns, on every path.
        for (const Node& q : wk.nodes)
            if (routine_hold(*q.in)) {
                o.add("    KitBarrierHold routine_hold_;", "// hold_if: up from its site until the routine returns");
                break;
            }
        o.add("    KIT_PROLOGUE(\"" + fn + "\", " + hx(row.addr24, 6) + ");");
        // Values of A kept for a host combine (an operand "A@$AAAA").
        kept_.clear();
        for (const Node& q : wk.nodes)
            for (const char* word : {"host_combine", "host_combine_after"})
                if (const Note* hc = find_note(*q.in, word))
                    for (size_t k = 1; k < hc->args.size(); ++k) {
                        uint32_t t = 0;
                        if (hc->args[k].rfind("A@", 0) == 0 && mend_target(hc->args[k].substr(2), q.in->addr24, t))
                            kept_.insert(t);
                    }
        for (uint32_t t : kept_) {
            bool listed = false;
            for (const Node& q : wk.nodes) listed = listed || q.in->addr24 == t;
            if (!listed) error(1, "a host combine keeps A after " + addr_text(t) + ", which this routine does not run");
            o.add("    uint16_t " + kept_name(t) + " = 0;", "// A after " + addr_text(t) + ", for a host combine");
        }
        // A routine that under the scheduler always leaves its work to the
        // interpreter (the screens' joypad read) stops at its entry.
        if (auto e = at.find(row.addr24); e != at.end() && note(*order[e->second], "yield_at_entry"))
            o.add("    KIT_YIELD_AT_ENTRY_IF_SCHEDULED();");
        uint32_t block = 0;
        int base = 0; // the base cycles of the block being made
        // Split charges: a mend site inside a block (not a block start) ends
        // the block's KIT_BLOCK charge; at the site, after the mend's test,
        // the block's instructions from the site on (to the next such site or
        // the block's end) are charged without a yield test. Every path
        // charges what it runs, and the whole block is one yield point.
        std::map<int, std::string> rest; // inline mend site -> its stretch's cycles
        for (int i : wk.emit) {
            const Node& nd = wk.nodes[static_cast<size_t>(i)];
            const Instr& in = *nd.in;
            if (wk.starts.count(i)) {
                block = in.addr24;
                // The block's instructions: up to the next start or the end of the flow.
                std::vector<std::pair<Widths, uint8_t>> ops;
                std::string cyc;
                int site = -1; // the inline mend site whose stretch `ops` holds, or -1 (the KIT_BLOCK's)
                base = 0;
                for (int k = i;;) {
                    const Node& q = wk.nodes[static_cast<size_t>(k)];
                    if (k != i && inline_mend(wk, k)) {
                        (site < 0 ? cyc : rest[site]) = cycles_text(ops);
                        ops.clear();
                        site = k;
                    }
                    ops.push_back({q.s.w, q.in->bytes[0]});
                    base += kit_op_cycles(q.s.w.m == 8, q.s.w.x == 8, q.in->bytes[0]);
                    Flow fl = flow_of(q.in->bytes[0]);
                    if (fl == Flow::kAlways || fl == Flow::kEnd || q.fall < 0 || wk.starts.count(q.fall)) break;
                    k = q.fall;
                }
                (site < 0 ? cyc : rest[site]) = cycles_text(ops);
                // The documented counts are the listing's reading's.
                if (const Note* cn = wk.rereads ? nullptr : note(in, "cycles")) {
                    int want = cn->args.size() == 1 ? std::atoi(cn->args[0].c_str()) : -1;
                    if (want != base)
                        error(cn->line, "the block at " + addr_text(in.addr24) + " takes " + std::to_string(base) +
                                            " cycles (" + vname + "), not the documented " +
                                            (cn->args.size() == 1 ? cn->args[0] : std::string("?")));
                }
                o.add("");
                if (wk.gotos.count(i)) o.add(name(wk, i) + ":");
                // A host call on a block's first line comes before the block's
                // yield test, so that the interpreter resumes with its effect.
                // The site stays marked over the yield test: an interpreter
                // that resumes there after a yield does not make the call again.
                // A mend comes first: where it holds, the block does not run.
                mend_test(o, wk, nd);
                // A pair around a call of this block (host_around): a yield
                // at the block's test leaves the pair's state as the second
                // half leaves it, so that the interpreter resuming here runs
                // the call without the first half.
                if (std::string out = around_out(wk, i); !out.empty())
                    o.add("    if (kit_yield_due(cpu)) kit_host_hook(cpu, host_call::" + out + ");",
                          "// host_around: before a yield");
                // Host values asked before the block's yield test: the
                // answer unused (host_ask), or a barrier hold (hold_if).
                if (const Note* ha = note(in, "host_ask")) {
                    if (ha->args.size() != 2) error(ha->line, "the host_ask annotation reads \"host_ask NAME N\"");
                    else
                        o.add("    kit_host_value(cpu, host_call::" + ha->args[0] + ", " + ha->args[1] + ");",
                              "// host_ask " + ha->args[0]);
                }
                if (const Note* hi = routine_hold(in) ? note(in, "hold_if") : nullptr) {
                    if (hi->args.size() != 1) error(hi->line, "the hold_if annotation reads \"hold_if NAME\"");
                    else
                        o.add("    if (kit_host_value(cpu, host_call::" + hi->args[0] + ", 0)) routine_hold_.enter();",
                              "// hold_if " + hi->args[0]);
                }
                bool hooked = host_hook(o, in);
                if (hooked) o.add("    kit_host_resume_mark(" + hx(in.addr24, 6) + ");");
                o.add("    KIT_BLOCK(" + hx(in.addr24, 6) + ", " + cyc + ");");
                if (hooked) o.add("    kit_host_resume_mark(0);");
                if (stats) ++stats->blocks;
            }
            // A line read anew may give the documented count of the block
            // that holds it in that reading ("reread N").
            if (nd.reread && at.count(in.addr24))
                if (const Note* rn = find_note(*order[at.at(in.addr24)], "reread"); rn && !rn->args.empty()) {
                    int want = rn->args.size() == 1 ? std::atoi(rn->args[0].c_str()) : -1;
                    if (want != base)
                        error(rn->line, "read with " + wtext(nd.s.w) + ", the block that holds " + addr_text(in.addr24) +
                                            " takes " + std::to_string(base) + " cycles (" + vname +
                                            "), not the documented " + (rn->args.size() == 1 ? rn->args[0] : std::string("?")));
                }
            if (stats) ++stats->instructions;
            std::string cm = "// " + addr_text(in.addr24) + "  " + in.text + (nd.reread ? "  (reread)" : "");
            if (auto r = rest.find(i); r != rest.end()) {
                // A mend inside the block: asked at its site, then the rest
                // of the block is charged (no yield test), then a host call
                // on the line, as on a block's first line.
                mend_test(o, wk, nd);
                o.add("    kit_charge(cpu, " + hx(block, 6) + ", " + r->second + ");");
            }
            if (!wk.starts.count(i)) host_hook(o, in);
            host_jump(o, in);
            host_values_of_a(o, in, nd.s);
            auto kt = keep.find(i);
            flags_ = kt == keep.end() ? "" : flag_arg(flag_use(in.bytes[0]).sets, kt->second);
            if (!host_combine_after(o, in, nd.s, block, cm)) flow(o, wk, i, block, cm);
            flags_.clear();
            if (kept_.count(in.addr24)) o.add("    " + kept_name(in.addr24) + " = static_cast<uint16_t>(cpu->a);");
        }
        o.add("}");
        size_t width = 0;
        for (auto& [c, m] : o.lines)
            if (!m.empty()) width = std::max(width, c.size());
        width = std::min<size_t>(width, 72);
        std::string text;
        for (auto& [c, m] : o.lines) {
            std::string l = c;
            if (!m.empty()) l += std::string(l.size() < width ? width - l.size() : 0, ' ') + (l.empty() ? "" : " ") + m;
            text += l + "\n";
        }
        return text;
    }

    // The kit_cycles terms of a stretch of opcodes with their widths (a term
    // per run of equal widths).
    static std::string cycles_text(const std::vector<std::pair<Widths, uint8_t>>& ops) {
        std::string cyc;
        for (size_t k = 0; k < ops.size();) {
            size_t e = k;
            std::string list;
            while (e < ops.size() && ops[e].first == ops[k].first) {
                list += (e == k ? "" : ", ") + hx(ops[e].second, 2);
                ++e;
            }
            cyc += (cyc.empty() ? "" : " + ") + std::string("kit_cycles(") + (ops[k].first.m == 8 ? "kW8" : "kW16") +
                   ", " + (ops[k].first.x == 8 ? "kW8" : "kW16") + ", {" + list + "})";
            k = e;
        }
        return cyc;
    }

    // A mend site that no block starts at: its test sits inside its block.
    static bool inline_mend(const Walk& wk, int n) { return wk.mends.count(n) && !wk.starts.count(n); }

    // The test of the node's mend or host branch, if it has one: where it
    // holds, the flow goes on at its target (a goto, or a tail jump to a label).
    void mend_test(Out& o, const Walk& wk, const Node& nd) {
        const Instr& in = *nd.in;
        uint32_t t = 0;
        if (const Note* mn = mend_of(in, t); mn && mn->word == "host_branch") {
            o.add("    if (kit_host_value(cpu, host_call::" + mn->args[0] + ", 0) != 0) goto " + name(wk, nd.mend) + ";",
                  "// host_branch " + mn->args[0]);
        } else if (mn) {
            o.add("    if (mend::" + mn->args[0] + "(cpu)) " +
                      (nd.mend >= 0 ? "goto " + name(wk, nd.mend) + ";"
                                    : "KIT_JMP(" + lbl(in, t, "the mend's target") + ", " + hx(in.addr24, 6) + ");"),
                  "// mend " + mn->args[0]);
        }
    }

    // A hold_if on a line that is no direct call: held until the routine returns.
    static bool routine_hold(const Instr& in) {
        const uint8_t op = in.bytes[0];
        return find_note(in, "hold_if") && !in.data && op != 0x20 && op != 0x22 && op != 0xFC;
    }

    // host_jump NAME L1 ... Ln: a host value asked right before the
    // instruction (after its block's yield test): 0 goes on with the
    // instruction, k (1..n-1) a tail jump to Lk, any other answer to Ln.
    void host_jump(Out& o, const Instr& in) {
        const Note* hj = note(in, "host_jump");
        if (!hj) return;
        if (hj->args.size() < 2) {
            error(hj->line, "the host_jump annotation reads \"host_jump NAME LABEL ...\"");
            return;
        }
        for (size_t k = 1; k < hj->args.size(); ++k)
            if (!label_named(hj->args[k])) error(hj->line, "the host_jump target " + hj->args[k] + " is not a label");
        if (failed) return;
        const std::string site = hx(in.addr24, 6);
        o.add("    switch (kit_host_value(cpu, host_call::" + hj->args[0] + ", 0)) {", "// host_jump " + hj->args[0]);
        o.add("    case 0: break;");
        for (size_t k = 1; k + 1 < hj->args.size(); ++k)
            o.add("    case " + std::to_string(k) + ": KIT_JMP(lbl::" + hj->args[k] + ", " + site + ");");
        o.add("    default: KIT_JMP(lbl::" + hj->args.back() + ", " + site + ");");
        o.add("    }");
    }

    std::set<uint32_t> kept_ = {}; // the addresses after which A is kept for a host combine
    static std::string kept_name(uint32_t addr24) { return "host_a_" + hx(addr24 & 0xFFFF, 4).substr(2); }

    // An operand of a host combine: #$HHHH (a constant), $NN (the direct-page
    // word), A@$AAAA (A as the instruction at $AAAA left it).
    std::string combine_operand(const Note& hc, const std::string& a, uint32_t site) {
        uint32_t t = 0;
        if (a.rfind("A@", 0) == 0 && mend_target(a.substr(2), site, t)) return kept_name(t);
        auto hexdigits = [](const std::string& h) {
            return !h.empty() && h.size() <= 4 && h.find_first_not_of("0123456789ABCDEF") == std::string::npos;
        };
        if (a.size() > 2 && a[0] == '#' && a[1] == '$' && hexdigits(a.substr(2)))
            return hx(static_cast<unsigned>(std::stoul(a.substr(2), nullptr, 16)), 4);
        if (a.size() == 3 && a[0] == '$' && hexdigits(a.substr(1)))
            return "kit_rd16(cpu, kit_dp(cpu, " + hx(static_cast<unsigned>(std::stoul(a.substr(1), nullptr, 16)), 2) + "))";
        error(hc.line, "a host combine's operand reads #$HHHH, $NN (a direct-page word) or A@$AAAA, not \"" + a + "\"");
        return "0";
    }

    // host_load NAME: before the instruction, a host value of A (in its
    // width); an answer other than A is loaded as LDA loads it (N and Z).
    // host_combine NAME B C: before the instruction, where the combine has
    // a function, A = the combine of A, B and C (its flags kept).
    void host_values_of_a(Out& o, const Instr& in, const State& s) {
        if (const Note* hl = note(in, "host_load")) {
            if (hl->args.size() != 1) {
                error(hl->line, "the host_load annotation reads \"host_load NAME\"");
            } else {
                const std::string w = std::to_string(s.w.m), t = s.w.m == 8 ? "uint8_t" : "uint16_t";
                o.add("    if (const " + t + " v_ = static_cast<" + t + ">(kit_host_value(cpu, host_call::" + hl->args[0] +
                          ", static_cast<" + t + ">(cpu->a))); v_ != static_cast<" + t + ">(cpu->a)) kit_lda" + w +
                          "(cpu, v_);",
                      "// host_load " + hl->args[0]);
            }
        }
        if (const Note* hc = note(in, "host_combine")) {
            if (hc->args.size() != 3) {
                error(hc->line, "the host_combine annotation reads \"host_combine NAME B C\"");
            } else if (s.w.m != 16) {
                error(hc->line, "a host combine takes a 16-bit A");
            } else {
                const std::string n = "host_call::" + hc->args[0];
                o.add("    if (kit_host_combine_set_up(" + n + ")) cpu->a = kit_host_combine(cpu, " + n +
                          ", static_cast<uint16_t>(cpu->a), " + combine_operand(*hc, hc->args[1], in.addr24) + ", " +
                          combine_operand(*hc, hc->args[2], in.addr24) + ", static_cast<uint16_t>(cpu->a));",
                      "// host_combine " + hc->args[0]);
            }
        }
    }

    // host_combine_after NAME C on an instruction that reads a memory operand
    // into A: the operand is read once, the instruction runs with it, then,
    // where the combine has a function, A = the combine of A before the
    // instruction, the operand and C (the flags as the instruction set them).
    bool host_combine_after(Out& o, const Instr& in, const State& s, uint32_t block, const std::string& cm) {
        const Note* hc = note(in, "host_combine_after");
        if (!hc) return false;
        const std::string mn = kOps[in.bytes[0]].mn;
        const Mode mode = kOps[in.bytes[0]].mode;
        if (hc->args.size() != 2) {
            error(hc->line, "the host_combine_after annotation reads \"host_combine_after NAME C\"");
            return true;
        }
        if (s.w.m != 16 || mode == IMM_M ||
            !(mn == "ORA" || mn == "AND" || mn == "EOR" || mn == "ADC" || mn == "SBC" || mn == "LDA")) {
            error(hc->line, "host_combine_after stands on a 16-bit LDA, ORA, AND, EOR, ADC or SBC of a memory operand");
            return true;
        }
        const std::string n = "host_call::" + hc->args[0];
        o.add("    {");
        o.add("        const uint16_t a_ = static_cast<uint16_t>(cpu->a);");
        o.add("        const uint16_t m_ = " + value(in, block, 16) + ";");
        operand_ = "m_";
        o.add("        " + code(in, s, block), cm);
        operand_.clear();
        o.add("        if (kit_host_combine_set_up(" + n + ")) cpu->a = kit_host_combine(cpu, " + n + ", a_, m_, " +
                  combine_operand(*hc, hc->args[1], in.addr24) + ", static_cast<uint16_t>(cpu->a));",
              "// host_combine_after " + hc->args[0]);
        o.add("    }");
        return true;
    }

    // The second half of a host_around pair on a call of the block that
    // starts at node i ("" = none).
    std::string around_out(const Walk& wk, int i) {
        for (int k = i;;) {
            const Node& q = wk.nodes[static_cast<size_t>(k)];
            if (const Note* hr = find_note(*q.in, "host_around"); hr && hr->args.size() == 2) return hr->args[1];
            Flow fl = flow_of(q.in->bytes[0]);
            if (fl != Flow::kNext || q.fall < 0 || wk.starts.count(q.fall)) return "";
            k = q.fall;
        }
    }

    // A direct call (JSR/JSL) with the host calls of its line around it:
    // hold_if (a host value asked before the call; non-zero holds the
    // barrier while the call runs), host_around (a hook before the call and
    // one after it, also after a non-local return) and host_after (a hook
    // after the call returns). False when the line has none of them.
    bool host_call_around(Out& o, const Instr& in, const std::string& cm) {
        const Note* hi = routine_hold(in) ? nullptr : note(in, "hold_if");
        const Note* hr = note(in, "host_around");
        const Note* ha = note(in, "host_after");
        if (!hi && !hr && !ha) return false;
        const uint8_t op = in.bytes[0];
        if (op != 0x20 && op != 0x22) {
            error((hi ? hi : hr ? hr : ha)->line, "hold_if, host_around and host_after stand on a JSR or JSL line");
            return true;
        }
        if (hi && hi->args.size() != 1) error(hi->line, "the hold_if annotation reads \"hold_if NAME\"");
        if (hr && hr->args.size() != 2) error(hr->line, "the host_around annotation reads \"host_around NAME NAME\"");
        if (ha && ha->args.size() != 1) error(ha->line, "the host_after annotation reads \"host_after NAME\"");
        if (failed) return true;
        const std::string callee = lbl(in, target_of(in), op == 0x20 ? "the JSR target" : "the JSL target");
        const std::string site = hx(in.addr24, 6);
        const std::string macro = op == 0x20 ? "KIT_JSR" : "KIT_JSL";
        const std::string fn = op == 0x20 ? "kit_jsr" : "kit_jsl";
        std::string pad = "    ";
        if (hi || hr) {
            o.add("    {");
            pad = "        ";
        }
        if (hi) {
            o.add(pad + "KitBarrierHold hold_;");
            o.add(pad + "if (kit_host_value(cpu, host_call::" + hi->args[0] + ", 0)) hold_.enter();",
                  "// hold_if " + hi->args[0]);
        }
        if (hr) {
            o.add(pad + "kit_host_hook(cpu, host_call::" + hr->args[0] + ");", "// host_around " + hr->args[0]);
            o.add(pad + "int r_ = " + fn + "<" + callee + ">(cpu, " + site + ");", cm);
            o.add(pad + "kit_host_hook(cpu, host_call::" + hr->args[1] + ");",
                  "// host_around " + hr->args[1] + ": also after a non-local return");
            o.add(pad + "KIT_RESULT_UP(r_);");
        } else {
            o.add(pad + macro + "(" + callee + ", " + site + ");", cm);
        }
        if (hi || hr) o.add("    }");
        if (ha) o.add("    kit_host_hook(cpu, host_call::" + ha->args[0] + ");", "// host_after " + ha->args[0]);
        return true;
    }

    // The line's mend or host_branch annotation (both send the flow on to a
    // listed instruction before the site's instruction runs), or null.
    const Note* jump_note(const Instr& in) {
        const Note* n = note(in, "mend");
        return n ? n : note(in, "host_branch");
    }

    // The line's mend (or host_branch) annotation and its target, or null when it has none
    // or it does not read "mend NAME $AAAA".
    const Note* mend_of(const Instr& in, uint32_t& target) {
        const Note* n = jump_note(in);
        return n && n->args.size() == 2 && mend_target(n->args[1], in.addr24, target) ? n : nullptr;
    }

    bool host_hook(Out& o, const Instr& in) {
        if (const Note* h = note(in, "host")) {
            if (h->args.size() != 1) error(h->line, "the host annotation reads \"host NAME\"");
            else o.add("    kit_host_hook(cpu, host_call::" + h->args[0] + ");");
            return h->args.size() == 1;
        }
        return false;
    }

    // The dead-flag pass: for each instruction whose helper takes a flag mask,
    // the flags it sets that something may still read (the rest are set
    // again before any read). Walks each block backwards from its end, where
    // the flags live are those that a successor block of the routine reads
    // before it sets them (its live-in, found by iterating to a fixed point);
    // every flag is live where the flow leaves the routine's blocks (a call,
    // a jump or return, a branch out, the interpreter's gap), at a barrier
    // and before a mend or host call (at a block's start or inside it). A
    // yield resumes the interpreter only at block starts, where it reads the
    // flags as the code does, so a flag that every path sets again before
    // reading is dead there too.
    std::map<int, uint8_t> live_flags(const Walk& wk) {
        struct Blk {
            std::vector<int> ins;
            std::vector<int> succ;    // block starts the flow goes on at
            bool leaves = false;      // the flow may leave the routine's blocks
        };
        std::map<int, Blk> blocks;
        for (int i : wk.starts) {
            Blk b;
            for (int k = i;;) {
                b.ins.push_back(k);
                const Node& q = wk.nodes[static_cast<size_t>(k)];
                if (flow_of(q.in->bytes[0]) != Flow::kNext || q.fall < 0 || wk.starts.count(q.fall)) break;
                k = q.fall;
            }
            const Node& last = wk.nodes[static_cast<size_t>(b.ins.back())];
            auto to = [&](int n) {
                if (n >= 0 && wk.starts.count(n)) b.succ.push_back(n);
                else b.leaves = true;
            };
            switch (flow_of(last.in->bytes[0])) {
            case Flow::kNext: to(last.fall); break;
            case Flow::kBranch:
                to(last.taken);
                to(last.fall);
                break;
            default: b.leaves = true; break; // a barrier: every flag is live before it
            }
            blocks.emplace(i, std::move(b));
        }
        std::map<int, uint8_t> live_in;
        std::map<int, uint8_t> keep;
        // One backward pass over a block from the flags live at its end; with
        // `record`, the helpers' masks and the dead-flag count.
        auto pass = [&](const Blk& b, uint8_t live, bool record) {
            for (size_t n = b.ins.size(); n-- > 0;) {
                const Instr& in = *wk.nodes[static_cast<size_t>(b.ins[n])].in;
                FlagUse u = flag_use(in.bytes[0]);
                if (u.barrier) {
                    live = kNVZC;
                    continue;
                }
                if (u.trimmable && record) {
                    keep[b.ins[n]] = u.sets & live;
                    dead_flags += __builtin_popcount(u.sets & ~live);
                }
                live = static_cast<uint8_t>((live & ~u.sets) | u.reads);
                // A host call or a mend runs before the instruction (a host
                // value within it) and may read them all.
                for (const Note& nt : in.notes)
                    if (nt.word == "host" || nt.word == "host_value" || nt.word == "mend" ||
                        nt.word == "host_branch" || nt.word == "host_ask" || nt.word == "hold_if" ||
                        nt.word == "host_jump" || nt.word == "host_load" || nt.word == "host_combine" ||
                        nt.word == "host_combine_after")
                        live = kNVZC;
            }
            return live;
        };
        auto live_out = [&](const Blk& b) {
            uint8_t live = b.leaves ? kNVZC : 0;
            for (int sx : b.succ) live |= live_in[sx];
            return live;
        };
        for (bool changed = true; changed;) {
            changed = false;
            for (const auto& [i, b] : blocks) {
                uint8_t in = pass(b, live_out(b), false);
                if ((in | live_in[i]) != live_in[i]) {
                    live_in[i] |= in;
                    changed = true;
                }
            }
        }
        for (const auto& [i, b] : blocks) pass(b, live_out(b), true);
        return keep;
    }

    // The code of one instruction, its flow included.
    void flow(Out& o, const Walk& wk, int i, uint32_t block, const std::string& cm) {
        const Node& nd = wk.nodes[static_cast<size_t>(i)];
        const Instr& in = *nd.in;
        const State& s = nd.s;
        uint8_t op = in.bytes[0];
        Flow fl = flow_of(op);
        uint32_t nx = next_addr(in);
        std::string site = hx(in.addr24, 6);
        auto jump_to = [&](uint32_t t, bool long_jump) -> std::string {
            if (nd.taken >= 0) return "goto " + name(wk, nd.taken) + ";";
            // A target in a gap of a partial listing (neither listed nor a
            // label): "interpret" hands it to the interpreter.
            if (!at.count(t) && !data.count(t) && !label_at(t) && note(in, "interpret"))
                return "KIT_JMP_OTHER(" + hx(t, 6) + ", " + site + ");";
            return std::string(long_jump ? "KIT_JML(" : "KIT_JMP(") + lbl(in, t, "the jump target") + ", " + site + ");";
        };
        std::vector<std::string> tg = targets(in);
        auto table_list = [&](std::string& list) {
            for (const std::string& t : tg) {
                const LabelRow* r = label_named(t);
                if (!r) error(in.line, "the table target " + t + " is not a label");
                list += ", lbl::" + t;
            }
        };
        if ((op == 0xFC || op == 0x7C || op == 0x6C || op == 0xDC) == false && !tg.empty())
            error(in.line, "targets are given for an instruction that is not JSR/JMP (abs,X), JMP (abs) or JML [abs]");
        if (find_note(in, "by_index") && (op != 0xFC || tg.empty()))
            error(in.line, "by_index is given for an instruction that is not a JSR (abs,X) with targets");
        uint16_t w = in.bytes.size() > 2 ? static_cast<uint16_t>(in.bytes[1] | in.bytes[2] << 8) : 0;
        switch (fl) {
        case Flow::kNext: {
            std::string c = code(in, s, block);
            o.add(c.empty() ? "" : "    " + c, cm);
            break;
        }
        case Flow::kBranch: {
            std::string cond = kCond[op >> 5];
            o.add("    if (kit_branch(cpu, " + hx(block, 6) + ", " + cond + ")) " + jump_to(target_of(in), false), cm);
            break;
        }
        case Flow::kAlways:
            o.add("    " + jump_to(target_of(in), op == 0x5C), cm);
            return; // nothing falls through
        case Flow::kCall:
            if (host_call_around(o, in, cm)) break;
            if (op == 0x20) o.add("    KIT_JSR(" + lbl(in, target_of(in), "the JSR target") + ", " + site + ");", cm);
            else if (op == 0x22) o.add("    KIT_JSL(" + lbl(in, target_of(in), "the JSL target") + ", " + site + ");", cm);
            else if (tg.empty())
                o.add("    KIT_JSR_DISPATCH(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<" + hx(w, 4) + ">(cpu), " +
                          site + ");",
                      cm);
            else if (note(in, "by_index")) {
                // The call by index: the label of X / 2, no table word read.
                std::string list;
                table_list(list);
                o.add("    KIT_JSR_INDEXED(" + site + list + ");", cm);
            } else {
                std::string list;
                table_list(list);
                o.add("    KIT_JSR_TABLE(" + site + ", " + hx(w, 4) + list + ");", cm);
            }
            break;
        case Flow::kEnd:
            switch (op) {
            case 0x60: o.add("    KIT_RTS(" + site + ");", cm); break;
            case 0x6B: o.add("    KIT_RTL(" + site + ");", cm); break;
            case 0x40: o.add("    KIT_RTI();", cm); break;
            case 0xCB: o.add("    KIT_WAI(" + hx(nx, 6) + ");", cm); break;
            case 0xDB: error(in.line, "STP has no generated form"); break;
            case 0x7C:
                if (tg.empty())
                    o.add("    KIT_JMP_OTHER(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<" + hx(w, 4) + ">(cpu), " +
                              site + ");",
                          cm);
                else {
                    std::string list;
                    table_list(list);
                    o.add("    KIT_JMP_TABLE(" + site + ", " + hx(w, 4) + list + ");", cm);
                }
                break;
            case 0x6C:
            case 0xDC: {
                // The pointer in bank $00, read with the operand's high byte on
                // the data bus (kit_pointer_word); a listed target is a direct
                // tail jump, any other goes to the interpreter (as does every
                // target without a list).
                bool lng = op == 0xDC;
                o.add("    {", cm);
                if (lng)
                    o.add("        uint32_t t_ = kit_pointer_long<" + hx(w, 4) + ">(cpu);");
                else
                    o.add("        uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<" + hx(w, 4) + ">(cpu);");
                // One case per listed target, the statement after its label.
                auto cases = [&](auto&& statement) {
                    for (const std::string& t : tg) {
                        const LabelRow* r = label_named(t);
                        if (!r) {
                            error(in.line, "the target " + t + " is not a label");
                            continue;
                        }
                        o.add("        case " + (lng ? hx(r->addr24, 6) : hx(r->addr24 & 0xFFFF, 4)) + ": " + statement(t));
                    }
                };
                if (lng && nd.call_ret >= 0) {
                    // PHK and PEA pushed the return bytes of a JSL four bytes
                    // before the return: a listed target is called as that
                    // JSL (its bytes pushed again by the call), any other runs
                    // in the interpreter with them pushed; then the flow goes
                    // on at the return.
                    const uint32_t ret = wk.nodes[static_cast<size_t>(nd.call_ret)].in->addr24;
                    const uint32_t jsl = (ret & 0xFF0000) | ((ret - 4) & 0xFFFF);
                    o.add("        int r_;");
                    o.add("        switch (t_) {");
                    cases([&](const std::string& t) {
                        return "cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::" + t + ">(cpu, " +
                               hx(jsl, 6) + "); break;";
                    });
                    o.add("        default: r_ = kit_call_interp(cpu, t_, " + site + ", 3); break;");
                    o.add("        }");
                    o.add("        KIT_RESULT_UP(r_);");
                    o.add("    }");
                    o.add("    goto " + name(wk, nd.call_ret) + ";");
                    break;
                }
                if (!tg.empty()) {
                    o.add(lng ? "        switch (t_) {" : "        switch (t_ & 0xFFFF) {");
                    cases([&](const std::string& t) {
                        return std::string(lng ? "KIT_JML(" : "KIT_JMP(") + "lbl::" + t + ", " + site + ");";
                    });
                    o.add("        default: break;");
                    o.add("        }");
                }
                o.add("        KIT_JMP_OTHER(t_, " + site + ");");
                o.add("    }");
                break;
            }
            }
            return;
        }
        if (nd.fall >= 0) {
            if (nd.apart) o.add("    goto " + name(wk, nd.fall) + ";");
            return;
        }
        // Falling out of the listing: into the next label (also where a data
        // line lists that label's first bytes, which another reading of this
        // routine takes as its operand).
        if (data.count(nx) && !label_at(nx))
            error(in.line, "the code after it runs into the data line at " + addr_text(nx) + " (\".db\")");
        else if (const Note* ip = note(in, "interpret"); ip && ip->args.size() == 1) {
            // The gap's bytes run in the interpreter, which hands the frame
            // back where the annotation says.
            uint32_t t = 0;
            mend_target(ip->args[0], in.addr24, t);
            const std::string what = "// the interpreter runs " + addr_text(nx) + " on and hands back at " + addr_text(t);
            if (nd.handback >= 0)
                o.add("    KIT_INTERPRET_GAP(" + hx(nx, 6) + ", " + hx(t, 6) + ", " +
                          std::to_string(wcode(wk.nodes[static_cast<size_t>(nd.handback)].s.w)) + ", " +
                          name(wk, nd.handback) + ");",
                      what);
            else
                o.add("    KIT_INTERPRET_GAP_INTO(" + hx(nx, 6) + ", " + lbl(in, t, "the hand-back label") + ");", what);
        } else if (note(in, "interpret"))
            o.add("    KIT_JMP_OTHER(" + hx(nx, 6) + ", " + hx(nx, 6) + ");",
                  "// the interpreter runs on from " + addr_text(nx));
        else if (label_at(nx))
            o.add("    KIT_JMP(" + lbl(in, nx, "") + ", " + site + ");", "// falls into " + addr_text(nx));
        else
            error(in.line, "the code after it, " + addr_text(nx) +
                               ", is neither in the listing nor a label (\"// interpret\" hands it to the interpreter)");
    }
};

} // namespace

std::string generate_body(const FileInfo& f, const std::vector<LabelRow>& labels, std::vector<std::string>& errors,
                          int* dead_flags) {
    Gen g{f, labels, errors, {}, {}, {}, {}};
    for (const Run& r : f.runs)
        for (const Instr& in : r.instrs) {
            const size_t pos = g.lines_.size();
            g.lines_.push_back(&in);
            for (size_t j = 0; j < in.bytes.size(); ++j) {
                g.bytes_.emplace(advance(in.addr24, j), in.bytes[j]);
                g.byte_line_.emplace(advance(in.addr24, j), pos);
            }
            if (in.data) {
                g.data.emplace(in.addr24, &in);
                continue;
            }
            g.line_pos_.emplace(in.addr24, pos);
            g.at.emplace(in.addr24, g.order.size());
            g.order.push_back(&in);
        }
    const LabelRow* row = g.label_named(f.label);
    std::string out = std::string(kGeneratedMarker) + "\n// Regenerate: " + kRegenerateCommand + "\n";
    if (!row) {
        g.error(1, "the label " + f.label + " is not in game/labels.tsv");
        return out;
    }
    for (const std::string& v : row->variants) {
        std::string body = g.variant(*row, v, nullptr);
        if (g.failed) return out;
        out += "\n" + body;
    }
    if (dead_flags) *dead_flags += g.dead_flags;
    // Every annotation must be used.
    for (const Run& r : f.runs)
        for (const Instr& in : r.instrs)
            for (const Note& n : in.notes)
                if (!g.used_notes.count({n.word, n.line}))
                    g.error(n.line, "the annotation \"" + n.word + "\" is not needed by this line");
    return out;
}

} // namespace listing
