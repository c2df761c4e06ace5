// qvr1_check_listings on images written from the fixture cartridge (4 MiB
// HiROM holding every listed byte), admitted through QVR1_ALLOW_ROM_SHA256:
// its list, its exit status and its list of host-call sites. The images and
// the tool's output go to the test's own folder.
#include "routine_harness.h"

#include "util/digest.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The default status also stands when the tool could not be started or was ended by a signal, so
// it never matches an expected exit status.
struct ToolRun {
    int status = -1; // exit status, -1 when it did not exit
    std::string out;
};

// Runs the tool on the file with the environment's pinned digest.
ToolRun run_tool(const std::string& image, const std::string& allowed_digest, bool host_sites = false) {
    const std::string out_path = image + ".out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is captured. Messages on standard error are dropped, so a refused image
    // is told by its status and empty output.
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The argument and environment arrays take pointers to mutable chars, so these strings must
    // outlive the spawn call.
    std::string tool = QVR1_CHECK_LISTINGS;
    std::string env = "QVR1_ALLOW_ROM_SHA256=" + allowed_digest;
    std::string flag = "--host-sites";
    char* argv[] = {tool.data(), host_sites ? flag.data() : const_cast<char*>(image.c_str()),
                    host_sites ? const_cast<char*>(image.c_str()) : nullptr, nullptr};
    // The tool sees this one variable and nothing of the test's own environment.
    char* envp[] = {env.data(), nullptr};
    ToolRun r;
    pid_t pid = 0;
    int wait_status = 0;
    // The order matters: waiting needs a valid pid, and wait_status means something only once
    // waitpid has returned that pid.
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, envp) == 0 && waitpid(pid, &wait_status, 0) == pid &&
        WIFEXITED(wait_status))
        r.status = WEXITSTATUS(wait_status);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out_path);
    std::stringstream ss;
    // With an empty file this inserts nothing and sets the stream's failbit; str() still returns
    // the empty string.
    ss << in.rdbuf();
    r.out = ss.str();
    std::remove(out_path.c_str());
    return r;
}

std::string digest_of(const std::vector<uint8_t>& bytes) {
    uint8_t d[32];
    // 64 hex digits and the terminator.
    char hex[65];
    sha256(bytes.data(), bytes.size(), d);
    sha256_hex(d, hex);
    return hex;
}

class CheckListingsToolTest : public routine_test::RoutineTest {};

TEST_F(CheckListingsToolTest, ListsTheRoutinesThatDifferAndFailsWhenAnyDoes) {
    const std::string path = scratch() + "/image.sfc";
    // Copied before the byte is changed, since rom() alters the cartridge in place.
    const std::vector<uint8_t> same(console->cart->rom, console->cart->rom + console->cart->rom_size);
    rom(0x809BA1, {0x06});
    const std::vector<uint8_t> changed(console->cart->rom, console->cart->rom + console->cart->rom_size);
    // 512 zero bytes ahead of the image. The expected digest is that of the image alone, so the
    // tool has to drop the header before hashing.
    std::vector<uint8_t> with_header(512 + changed.size(), 0);
    std::copy(changed.begin(), changed.end(), with_header.begin() + 512);
    const std::string list = "Player_GetIndexOffset ($80:9BA0): $80:9BA1 is $06 in this cartridge, $02 in the listing\n"
                             "1 routine runs interpreted: its bytes differ from this cartridge\n";
    struct Case {
        const char* what;
        const std::vector<uint8_t>* file;
        std::string digest;
        int status;
        std::string out;
    };
    // Exit status 0 means no difference, 1 a listed difference, 2 an image whose digest is not the
    // allowed one.
    const Case cases[] = {
        {"every listed byte as listed", &same, digest_of(same), 0, ""},
        {"one byte differs", &changed, digest_of(changed), 1, list},
        {"behind a copier header", &with_header, digest_of(changed), 1, list},
        {"an image not admitted", &changed, digest_of(same), 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner scope closes the file, so its bytes are written out before the tool opens
            // it. Truncation matters too: the row after the copier header is 512 bytes shorter.
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(c.file->data()), static_cast<std::streamsize>(c.file->size()));
        }
        ToolRun r = run_tool(path, c.digest);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
    }
}

// Every site of the listings is listed with its form; a site whose bytes
// differ gets no hook, and the count says how many are hooked.
TEST_F(CheckListingsToolTest, ListsTheHostCallSites) {
    const std::string path = scratch() + "/image.sfc";
    const std::string site = "host call stream_column_select at $81:88CE (CODE_8188A8): ";
    // Gives the line from the match up to its newline, or an empty string when the site is not
    // listed, which then fails the comparison.
    auto line_of = [](const std::string& out, const std::string& start) {
        const size_t p = out.find(start);
        return p == std::string::npos ? std::string() : out.substr(p, out.find('\n', p) - p);
    };
    // Gives the last line with its newline. The search starts at size - 2 to step over the final
    // newline: "a\nb\n" gives "b\n". With a single line rfind returns npos, and npos + 1 wraps to
    // 0, the whole text.
    auto count_of = [](const std::string& out) {
        const size_t p = out.rfind('\n', out.size() - 2);
        return out.substr(p + 1);
    };
    // The unchanged pass must come first: the byte change stays in the cartridge, and the second
    // pass compares its count with the one kept from the first.
    for (bool differs : {false, true}) {
        SCOPED_TRACE(differs);
        if (differs) rom(0x8188CE, {0x0A}); // ASL A where the listing has LSR A
        const std::vector<uint8_t> image(console->cart->rom, console->cart->rom + console->cart->rom_size);
        {
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        }
        ToolRun r = run_tool(path, digest_of(image), true);
        // A site that differs also fails the run in this mode.
        EXPECT_EQ(r.status, differs ? 1 : 0);
        EXPECT_EQ(line_of(r.out, site),
                  site + (differs ? "$81:88CE is $0A in this cartridge, $4A in the listing: no hook for interpreted code"
                                  : "a pre-opcode hook for interpreted code") +
                      " (hook)");
        const std::string count = count_of(r.out);
        EXPECT_NE(count.find(" host-call sites hooked for interpreted code"), std::string::npos) << count;
        // Static, so the first pass's count outlives the loop body.
        static std::string first;
        if (!differs) first = count;
        else EXPECT_NE(count, first) << "one site fewer";
    }
}

} // namespace
