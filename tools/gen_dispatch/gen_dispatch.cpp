// Generates the label descriptors and the dispatch table of the translated
// game.
//
//   qvr1_gen_dispatch labels <output dir> <labels.tsv>
//   qvr1_gen_dispatch table <output dir> <labels.tsv> <game dir>
//
// labels.tsv lists every label of the game once: "ADDRESS<TAB>LABEL<TAB>
// VARIANTS", six hexadecimal digits, a C identifier and the comma list of
// the label's target variants (M0X0, M0X1, M1X0, M1X1).
//
// "labels" writes recomp_labels.h from the label list alone: a declaration
// of every target variant and one descriptor per label (namespace lbl) whose
// variant pointers name every target variant. Writing a routine never
// changes it.
//
// "table" finds the variants written so far from the code: every routine
// file game/<bank>/<LABEL>.cpp is scanned for definitions that start a line
// as "int <LABEL>_<VARIANT>(RecompCpu* cpu)". It checks that each routine
// file is named after a label of its bank's directory, defines variants of
// its own label only, and only target variants, each once. It writes
// dispatch_table.cpp: the sorted table (pointing at written variants only),
// a forwarding definition of every target variant not written (the
// interpreter runs the label in its place), the void aliases, and the
// coverage figures; and prints the coverage line.
//
// Each file is written only when its content changed.
#include "listing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kVariantNames[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};

struct Label {
    unsigned address;
    std::string name;
    bool targets[4];
    bool written[4];
    std::string origin; // file:line
};

bool fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "qvr1_gen_dispatch: %s: %s\n", where.c_str(), what.c_str());
    return false;
}

int variant_index(const std::string& v) {
    for (int i = 0; i < 4; ++i)
        if (v == kVariantNames[i]) return i;
    return -1;
}

std::string read_file(const fs::path& path);

// The label list, sorted by address (the reader of tools/gen_listing checks
// every row).
bool read_labels(const std::string& path, std::vector<Label>& labels) {
    if (!fs::is_regular_file(path)) return fail(path, "cannot be read");
    std::vector<listing::LabelRow> rows;
    std::string why;
    if (!listing::read_labels(read_file(path), rows, why)) return fail(path, why);
    for (const listing::LabelRow& r : rows) {
        Label l{r.addr24, r.name, {}, {}, path + ":" + std::to_string(r.line)};
        for (const std::string& v : r.variants) l.targets[variant_index(v)] = true;
        labels.push_back(l);
    }
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.address < b.address; });
    return true;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_if_changed(const std::string& path, const std::string& text) {
    if (fs::exists(path) && read_file(path) == text) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string hex6(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%06X", v);
    return b;
}

std::string bank_dir(unsigned address) {
    char b[8];
    std::snprintf(b, sizeof b, "%02x", address >> 16);
    return b;
}

// Marks the written variants from the routine files under game_dir.
bool scan_routines(const std::string& game_dir, std::vector<Label>& labels) {
    std::map<std::string, Label*> by_name;
    for (Label& l : labels) by_name[l.name] = &l;
    // A variant definition starts a line: "int NAME_MxXy(RecompCpu* ..." (the
    // routine-file parser of tools/gen_listing reads it).
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& dir : fs::directory_iterator(game_dir, ec)) {
        std::string d = dir.path().filename().string();
        if (!dir.is_directory() || d.size() != 2 || !std::isxdigit(static_cast<unsigned char>(d[0])) ||
            !std::isxdigit(static_cast<unsigned char>(d[1])))
            continue;
        for (const fs::directory_entry& f : fs::directory_iterator(dir.path()))
            if (f.is_regular_file() && f.path().extension() == ".cpp") files.push_back(f.path());
    }
    if (ec) return fail(game_dir, "cannot be read");
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const fs::path& file : files) {
        std::string stem = file.stem().string();
        std::string where = file.string();
        auto it = by_name.find(stem);
        if (it == by_name.end()) {
            ok = fail(where, "routine file is not named after a label of labels.tsv");
            continue;
        }
        Label& label = *it->second;
        if (file.parent_path().filename().string() != bank_dir(label.address)) {
            ok = fail(where, "label " + label.name + " belongs in game/" + bank_dir(label.address) + "/");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            std::string def_label, def_variant;
            if (!listing::variant_definition(line, def_label, def_variant)) continue;
            std::string at = where + ":" + std::to_string(n);
            if (def_label != label.name) {
                ok = fail(at, "defines " + def_label + "_" + def_variant + ", a variant of another label");
                continue;
            }
            int v = variant_index(def_variant);
            if (!label.targets[v]) {
                ok = fail(at, label.name + "_" + def_variant + " is not a target variant of labels.tsv");
                continue;
            }
            if (label.written[v]) {
                ok = fail(at, label.name + "_" + def_variant + " is defined twice");
                continue;
            }
            label.written[v] = true;
        }
    }
    return ok;
}

std::string variant_name(const Label& l, int v) { return l.name + "_" + kVariantNames[v]; }

std::string labels_header(const std::vector<Label>& labels) {
    std::string h;
    h += "// Generated from game/labels.tsv by qvr1_gen_dispatch. Do not edit.\n";
    h += "// Every target variant of every label, and one descriptor per label\n";
    h += "// (namespace lbl) for the kit's direct calls. A variant not written yet has\n";
    h += "// a generated definition that lets the interpreter run the label.\n";
    h += "#pragma once\n\n#include \"recomp_kit.h\"\n\n";
    for (const Label& l : labels)
        for (int v = 0; v < 4; ++v)
            if (l.targets[v]) h += "int " + variant_name(l, v) + "(RecompCpu* cpu);\n";
    h += "\nnamespace lbl {\n";
    for (const Label& l : labels) {
        h += "inline constexpr KitLabel " + l.name + "{" + hex6(l.address) + ", \"" + l.name + "\"";
        for (int v = 0; v < 4; ++v) h += l.targets[v] ? ", &" + variant_name(l, v) : std::string(", nullptr");
        h += "};\n";
    }
    h += "} // namespace lbl\n";
    return h;
}

std::string table_source(const std::vector<Label>& labels, int written_labels, int written_variants,
                         int target_variants) {
    std::string c;
    c += "// Generated from game/labels.tsv and the routine files by qvr1_gen_dispatch. Do not edit.\n";
    c += "#include \"game_table.h\"\n#include \"kit_runtime.h\"\n#include \"recomp_labels.h\"\n\n";
    c += "const RecompTableEntry g_recomp_game_table[] = {\n";
    for (const Label& l : labels) {
        c += "    {" + hex6(l.address) + ", 0, {";
        for (int v = 0; v < 4; ++v) {
            if (v) c += ", ";
            c += l.written[v] ? variant_name(l, v) : std::string("nullptr");
        }
        c += "}, 0},\n";
    }
    c += "};\n\nconst uint32_t g_recomp_game_table_count = " + std::to_string(labels.size()) + ";\n\n";
    c += "const GameLabelInfo g_recomp_game_labels[] = {\n";
    for (const Label& l : labels) {
        int mask = 0;
        for (int v = 0; v < 4; ++v) mask |= l.targets[v] << v;
        c += "    {\"" + l.name + "\", " + std::to_string(mask) + "},\n";
    }
    c += "};\n\n";
    c += "const GameCoverage g_recomp_game_coverage = {" + std::to_string(written_labels) + ", " +
         std::to_string(labels.size()) + ", " + std::to_string(written_variants) + ", " +
         std::to_string(target_variants) + "};\n\n";
    c += "// Target variants not written yet: the interpreter runs the label.\n";
    for (const Label& l : labels)
        for (int v = 0; v < 4; ++v)
            if (l.targets[v] && !l.written[v])
                c += "int " + variant_name(l, v) + "(RecompCpu* cpu) { return kit_forward(cpu, " + hex6(l.address) +
                     "); }\n";
    c += "\n// Void aliases: the written variant for the current widths, else the interpreter.\n";
    c += "namespace {\n";
    for (const Label& l : labels) {
        c += "constexpr KitLabel w_" + l.name + "{" + hex6(l.address) + ", \"" + l.name + "\"";
        for (int v = 0; v < 4; ++v) c += l.written[v] ? ", &" + variant_name(l, v) : std::string(", nullptr");
        c += "};\n";
    }
    c += "} // namespace\n\n";
    for (const Label& l : labels) c += "void " + l.name + "() { kit_void_alias(&g_cpu, w_" + l.name + "); }\n";
    return c;
}

} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "labels" && argc == 4) || (mode == "table" && argc == 5))) {
        std::fprintf(stderr, "usage: qvr1_gen_dispatch labels <output dir> <labels.tsv>\n"
                             "       qvr1_gen_dispatch table <output dir> <labels.tsv> <game dir>\n");
        return 2;
    }
    std::string out_dir = argv[2];
    std::vector<Label> labels;
    if (!read_labels(argv[3], labels)) return 1;
    if (mode == "labels") {
        write_if_changed(out_dir + "/recomp_labels.h", labels_header(labels));
        return 0;
    }
    if (!scan_routines(argv[4], labels)) return 1;
    int written_labels = 0, written_variants = 0, target_variants = 0;
    for (const Label& l : labels) {
        bool any = false;
        for (int v = 0; v < 4; ++v) {
            target_variants += l.targets[v];
            written_variants += l.written[v];
            any = any || l.written[v];
        }
        written_labels += any;
    }
    write_if_changed(out_dir + "/dispatch_table.cpp",
                     table_source(labels, written_labels, written_variants, target_variants));
    std::printf("qvr1_gen_dispatch: routines written: %d of %zu labels, %d of %d variants\n", written_labels,
                labels.size(), written_variants, target_variants);
    return 0;
}
