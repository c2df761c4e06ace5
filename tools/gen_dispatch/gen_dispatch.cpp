// Generates the dispatch table and the label descriptors of the translated
// game from the per-bank label registries.
//
//   qvr1_gen_dispatch <output dir> <registry.tsv>...
//
// A registry row is "ADDRESS<TAB>LABEL<TAB>VARIANTS": six hexadecimal digits,
// a C identifier, and "-" or a comma list of M0X0, M0X1, M1X0, M1X1 (the
// variants written so far). Lines starting with '#' and empty lines are
// skipped. Every row's bank must match the bank named by its registry's
// directory. Writes recomp_labels.h (descriptors and variant declarations for
// the kit's direct calls) and dispatch_table.cpp (the sorted table and the
// void aliases), each only when its content changed.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kVariantNames[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};

struct Row {
    unsigned address;
    std::string label;
    bool variants[4];
    std::string origin; // file:line
};

bool fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "qvr1_gen_dispatch: %s: %s\n", where.c_str(), what.c_str());
    return false;
}

bool is_identifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Bank named by the registry's directory (".../80/registry.tsv"), or -1.
int directory_bank(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash < 2) return -1;
    std::string dir = path.substr(0, slash);
    size_t prev = dir.find_last_of('/');
    std::string name = prev == std::string::npos ? dir : dir.substr(prev + 1);
    if (name.size() != 2 || !std::isxdigit(static_cast<unsigned char>(name[0])) ||
        !std::isxdigit(static_cast<unsigned char>(name[1])))
        return -1;
    return static_cast<int>(std::stoul(name, nullptr, 16));
}

bool read_registry(const std::string& path, std::vector<Row>& rows) {
    std::ifstream in(path);
    if (!in) return fail(path, "cannot be read");
    int bank = directory_bank(path);
    if (bank < 0) return fail(path, "is not in a directory named by its bank");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string where = path + ":" + std::to_string(n);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string f;
        while (std::getline(ss, f, '\t')) fields.push_back(f);
        if (fields.size() != 3) return fail(where, "expected address, label and variants separated by tabs");
        if (fields[0].size() != 6 || fields[0].find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return fail(where, "address must be six hexadecimal digits");
        Row r{static_cast<unsigned>(std::stoul(fields[0], nullptr, 16)), fields[1], {}, where};
        if (static_cast<int>(r.address >> 16) != bank) return fail(where, "address outside the registry's bank");
        if (!is_identifier(r.label)) return fail(where, "label is not an identifier");
        if (fields[2] != "-") {
            std::stringstream vs(fields[2]);
            std::string v;
            while (std::getline(vs, v, ',')) {
                int idx = -1;
                for (int i = 0; i < 4; ++i)
                    if (v == kVariantNames[i]) idx = i;
                if (idx < 0) return fail(where, "unknown variant '" + v + "'");
                if (r.variants[idx]) return fail(where, "variant listed twice");
                r.variants[idx] = true;
            }
        }
        rows.push_back(r);
    }
    return true;
}

void write_if_changed(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        if (ss.str() == text) return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string hex6(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%06X", v);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qvr1_gen_dispatch <output dir> <registry.tsv>...\n");
        return 2;
    }
    std::string out_dir = argv[1];
    std::vector<Row> rows;
    for (int i = 2; i < argc; ++i)
        if (!read_registry(argv[i], rows)) return 1;
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.address < b.address; });
    std::set<std::string> labels;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].address == rows[i - 1].address)
            return fail(rows[i].origin, "address also listed at " + rows[i - 1].origin), 1;
        if (!labels.insert(rows[i].label).second) return fail(rows[i].origin, "label listed twice"), 1;
    }

    std::string h;
    h += "// Generated from the per-bank label registries by qvr1_gen_dispatch. Do not edit.\n";
    h += "// One descriptor per label (namespace lbl) for the kit's direct calls, and the\n";
    h += "// declarations of the variants written so far.\n";
    h += "#pragma once\n\n#include \"recomp_kit.h\"\n\n";
    h += "#define QVR1_V0(f) nullptr\n#define QVR1_V1(f) &f\n";
    h += "#define QVR1_L(N, A, a, b, c, d) inline constexpr KitLabel N{A, #N, QVR1_V##a(N##_M0X0), "
         "QVR1_V##b(N##_M0X1), QVR1_V##c(N##_M1X0), QVR1_V##d(N##_M1X1)};\n\n";
    for (const Row& r : rows)
        for (int v = 0; v < 4; ++v)
            if (r.variants[v]) h += "int " + r.label + "_" + kVariantNames[v] + "(RecompCpu* cpu);\n";
    h += "\nnamespace lbl {\n";
    for (const Row& r : rows) {
        h += "QVR1_L(" + r.label + ", " + hex6(r.address);
        for (int v = 0; v < 4; ++v) h += r.variants[v] ? ", 1" : ", 0";
        h += ")\n";
    }
    h += "} // namespace lbl\n\n#undef QVR1_L\n#undef QVR1_V0\n#undef QVR1_V1\n";

    std::string c;
    c += "// Generated from the per-bank label registries by qvr1_gen_dispatch. Do not edit.\n";
    c += "#include \"game_table.h\"\n#include \"recomp_labels.h\"\n\n";
    c += "const RecompTableEntry g_recomp_game_table[] = {\n";
    for (const Row& r : rows) {
        c += "    {" + hex6(r.address) + ", 0, {";
        for (int v = 0; v < 4; ++v) {
            if (v) c += ", ";
            c += r.variants[v] ? r.label + "_" + kVariantNames[v] : std::string("nullptr");
        }
        c += "}, 0},\n";
    }
    c += "};\n\nconst uint32_t g_recomp_game_table_count = " + std::to_string(rows.size()) + ";\n\n";
    c += "// Void aliases: the variant for the current widths, else the interpreter.\n";
    for (const Row& r : rows)
        c += "void " + r.label + "() { kit_void_alias(&g_cpu, lbl::" + r.label + "); }\n";

    write_if_changed(out_dir + "/recomp_labels.h", h);
    write_if_changed(out_dir + "/dispatch_table.cpp", c);
    return 0;
}
