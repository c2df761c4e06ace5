// The branch-edge records of the QVR1_BRANCH_COVERAGE build (recomp_kit.h):
// a site joins the process's list the first time one of its edges runs; at
// exit the list goes to QVR1_BRANCH_COVERAGE_DIR/branches-PID.tsv, one line
// per site, "file<TAB>line<TAB>taken<TAB>fell" (0 or 1 each), appended, so
// that the records of every process of a test run sit side by side and
// merge by OR. Without QVR1_BRANCH_COVERAGE_DIR nothing is written.
#include "recomp_kit.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include <unistd.h>

namespace {

struct BranchCoverage {
    std::mutex lock;
    KitBranchSite* first = nullptr;
    bool at_exit = false;
};

BranchCoverage& coverage() {
    static BranchCoverage c;
    return c;
}

void write_records() {
    const char* dir = std::getenv("QVR1_BRANCH_COVERAGE_DIR");
    if (!dir || !*dir) return;
    BranchCoverage& c = coverage();
    std::lock_guard<std::mutex> hold(c.lock);
    const std::string path = std::string(dir) + "/branches-" + std::to_string(getpid()) + ".tsv";
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        std::fprintf(stderr, "branch coverage: cannot write %s\n", path.c_str());
        return;
    }
    for (KitBranchSite* s = c.first; s; s = s->next) {
        const unsigned seen = s->seen.load(std::memory_order_relaxed);
        std::fprintf(f, "%s\t%u\t%u\t%u\n", s->file, s->line, seen & 1, (seen >> 1) & 1);
    }
    std::fclose(f);
}

} // namespace

void kit_branch_coverage_note(KitBranchSite* site, unsigned char edge) {
    BranchCoverage& c = coverage();
    std::lock_guard<std::mutex> hold(c.lock);
    if (!c.at_exit) {
        c.at_exit = true;
        std::atexit(write_records);
    }
    if (site->seen.fetch_or(edge, std::memory_order_relaxed) == 0) {
        site->next = c.first;
        c.first = site;
    }
}
