// Reads the listings in the opening comments of the translated routine files,
// checks every translated block's kit_cycles opcodes against them and writes
// the listing image (the format and the checks are described in listing.h).
//
//   qvr1_gen_listing [--labels <labels.tsv>] [--write] [--list-short-tails] <listing_image.cpp> <routine file>...
//   qvr1_gen_listing [--labels <labels.tsv>] [--write] [--list-short-tails] <listing_image.cpp> @<file list>
//
// With the label list, every routine file with a generated body (below the
// marker, see listing.h) must hold what the generator makes of its listing:
// a stale or hand-edited body is an error that names the command to run.
// With --write the stale bodies are rewritten instead (the regenerate
// command: cmake --build build --target game_regen).
//
// With the label list the summary counts the routines that end short of
// their next label with the bytes in between unnamed, by size (a tail of one
// to three bytes is an error: it is the routine's own);
// --list-short-tails also prints each of them (label, precision, file, the
// bytes and the next label).
//
// The summary also counts the "stated at" lines met (instructions and block
// starts) and those not met, and prints each line not met with its step; of
// the calls met (JSR, JSL) it counts those that name their callee and those
// that name none.
//
// A file list names one routine file per line (the build writes it, so the
// command line stays short however many routines there are).
// Any error fails (exit 1, nothing written); otherwise the image is written
// only when its content changed and one summary line is printed.
#include "listing.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qvr1_gen_listing <listing_image.cpp> <routine file>...\n");
        return 2;
    }
    std::vector<std::string> paths;
    std::string labels_path;
    bool write = false, list_short_tails = false;
    int first = 1;
    while (first < argc && argv[first][0] == '-' && argv[first][1] == '-') {
        std::string o = argv[first];
        if (o == "--write") write = true;
        else if (o == "--list-short-tails") list_short_tails = true;
        else if (o == "--labels" && first + 1 < argc) labels_path = argv[++first];
        else {
            std::fprintf(stderr, "qvr1_gen_listing: unknown option %s\n", o.c_str());
            return 2;
        }
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: qvr1_gen_listing [--labels <labels.tsv>] [--write] [--list-short-tails] "
                             "<listing_image.cpp> <routine file>...\n");
        return 2;
    }
    const char* image = argv[first];
    for (int i = first + 1; i < argc; ++i) {
        if (argv[i][0] != '@') {
            paths.push_back(argv[i]);
            continue;
        }
        std::ifstream list(argv[i] + 1);
        if (!list) {
            std::fprintf(stderr, "qvr1_gen_listing: %s: cannot be read\n", argv[i] + 1);
            return 1;
        }
        std::string line;
        while (std::getline(list, line))
            if (!line.empty()) paths.push_back(line);
    }
    std::vector<listing::SourceFile> files;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "qvr1_gen_listing: %s: cannot be read\n", path.c_str());
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        files.push_back({path, ss.str()});
    }
    std::vector<listing::LabelRow> labels;
    if (!labels_path.empty()) {
        std::ifstream in(labels_path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string why;
        if (!in || !listing::read_labels(ss.str(), labels, why)) {
            std::fprintf(stderr, "qvr1_gen_listing: %s: %s\n", labels_path.c_str(), in ? why.c_str() : "cannot be read");
            return 1;
        }
    }
    listing::Result r;
    r.write = write;
    listing::check_files(files, labels_path.empty() ? nullptr : &labels, r);
    for (const auto& [path, text] : r.rewritten) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        std::printf("qvr1_gen_listing: regenerated %s\n", path.c_str());
    }
    for (const std::string& e : r.errors) std::fprintf(stderr, "qvr1_gen_listing: %s\n", e.c_str());
    if (!r.errors.empty()) {
        std::fprintf(stderr, "qvr1_gen_listing: %zu error(s); the listing image is not written\n", r.errors.size());
        return 1;
    }
    write_if_changed(image, listing::image_source(r));
    std::printf("qvr1_gen_listing: %d routines with listings (%d instructions), %d blocks checked, %d generated bodies "
                "(%d dead flag computations left out)\n",
                r.routines, r.instructions, r.blocks_checked, r.generated, r.dead_flags);
    auto tag = [&](const char* t) {
        auto it = r.free_tags.find(t);
        return it == r.free_tags.end() ? 0 : it->second;
    };
    std::printf("qvr1_gen_listing: free bytes of %d reconstructed routines: %d none; choices named: %d stated, %d bank "
                "form, %d mnemonic, %d shortest\n",
                r.reconstructed, r.free_none, tag("stated"), tag("bank form"), tag("mnemonic"), tag("shortest"));
    std::printf("qvr1_gen_listing: %d stated extents met, %d extents up to the next label met; unlisted stretches "
                "inside listings named: %d by gap lines, %d by an interpret flow\n",
                r.extents, r.next_label_extents, r.named_gaps, r.named_interpret);
    std::printf("qvr1_gen_listing: %d stated addresses met (%d instructions, %d block starts); %zu stated addresses "
                "not met; stated calls (JSR, JSL) met: %d naming the callee, %d naming none\n",
                r.stated_instructions + r.stated_blocks, r.stated_instructions, r.stated_blocks, r.not_met.size(),
                r.stated_calls_named, r.stated_calls_unnamed);
    for (const listing::Result::NotMet& n : r.not_met)
        std::printf("qvr1_gen_listing: not met: %s %s:%d: %s\n", listing::addr_text(n.addr24).c_str(), n.path.c_str(),
                    n.line, n.step.c_str());
    if (!labels_path.empty()) {
        // Tails before the next label that nothing names, by size.
        int by_size[3] = {0, 0, 0};
        for (const listing::ShortTail& t : r.short_tails) {
            uint32_t n = t.last - t.first + 1;
            ++by_size[n <= 3 ? 0 : n <= 15 ? 1 : 2];
        }
        std::printf("qvr1_gen_listing: routines ending short of their next label, unnamed: %d of 1-3 bytes, %d of "
                    "4-15, %d of 16 or more\n",
                    by_size[0], by_size[1], by_size[2]);
        if (list_short_tails)
            for (const listing::ShortTail& t : r.short_tails) {
                const char* p = t.precision == listing::Precision::kInstruction     ? "instruction"
                                : t.precision == listing::Precision::kReconstructed ? "reconstructed"
                                : t.precision == listing::Precision::kEffect        ? "effect"
                                                                                     : "none";
                uint32_t n = t.last - t.first + 1;
                std::printf("qvr1_gen_listing: short tail: %s %s %s: %u byte%s %s%s before %s\n", t.label.c_str(), p,
                            t.path.c_str(), n, n == 1 ? "" : "s", listing::addr_text(t.first).c_str(),
                            n == 1 ? "" : ("-$" + listing::addr_text(t.last).substr(4)).c_str(), t.next.c_str());
            }
    }
    // Routine files per precision word, by bank (instruction/reconstructed/effect).
    int total[3] = {0, 0, 0};
    std::string banks;
    for (const auto& [bank, n] : r.precision_by_bank) {
        for (int k = 0; k < 3; ++k) total[k] += n[k];
        std::string b = bank;
        for (char& c : b) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        banks += (banks.empty() ? "$" : ", $") + b + " " + std::to_string(n[0]) + "/" + std::to_string(n[1]) + "/" +
                 std::to_string(n[2]);
    }
    std::printf("qvr1_gen_listing: routine files per precision: %d instruction, %d reconstructed, %d effect; by bank "
                "(instruction/reconstructed/effect): %s\n",
                total[0], total[1], total[2], banks.c_str());
    // The host-call sites the listings name, by call (mends apart).
    std::map<std::string, int> calls;
    int mends = 0, sites = 0, index_calls = 0;
    for (const listing::HostSite& h : r.host_sites) {
        if (h.kind == 'm') ++mends;
        else if (h.kind == 'i') ++index_calls;
        else ++calls[h.call], ++sites;
    }
    std::string by_call;
    for (const auto& [call, n] : calls) by_call += (by_call.empty() ? "" : ", ") + call + " " + std::to_string(n);
    std::printf("qvr1_gen_listing: %d host-call sites in the listings (%s); %d mend sites; %d calls by index\n", sites,
                by_call.c_str(), mends, index_calls);
    return 0;
}
