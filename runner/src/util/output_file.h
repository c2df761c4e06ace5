// Diagnostic outputs written over a run (logs, traces, journals, dumps that
// grow frame by frame): opened where the path names them, in place, but with
// the rules of the one writer (file_sync.h) for what a path may name. Whole
// files written at one moment go through the writer itself instead.
//
// What the path names when it is opened:
//   - a regular file, or nothing: opened (created with 0666 less the umask),
//     emptied after the checks when the output is truncating, kept and
//     written at its end when it appends;
//   - a symbolic link: followed; its final target is opened as above. A link
//     whose target does not exist is refused (nothing is created through it);
//   - a character device or a named pipe: written in place. It is opened
//     without waiting, so a pipe that no program reads is refused at once;
//     the stream then writes with blocking writes, and a reader that goes
//     away fails the write (no signal ends the program);
//   - a directory, a socket, a block device or anything else: refused.
// A path that names the very file or pipe standard output or standard error
// writes (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or that file
// by its own name: the same device and inode as descriptor 1 or 2) is
// written through that descriptor: nothing is emptied, no offset of its own
// is kept, and each write first flushes the stdio stream of every standard
// descriptor on that file, so the output's lines and the stream's stay whole
// and in order. Such an output is line-buffered and cannot seek. (A device,
// which keeps no offset, is opened by its name as above.)
// A refusal or a failure gives a message that names the step and the path,
// in the writer's words: "cannot open log.txt (relative to /home/me): no
// program is reading the named pipe", "cannot write /tmp/out: it is a
// directory", "cannot follow the link /tmp/l.txt: what it names (gone.txt)
// does not exist".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "text_names.h"

enum class OutputFileMode {
    kTruncate,  // as "wb": the output starts empty
    kAppend,    // as "ab": every write goes to the end
};

enum class OutputFileKind { kNone, kRegular, kDevice, kPipe };

// The outcome of an open.
struct OutputFile {
    FILE* stream = nullptr;  // null when refused or failed
    OutputFileKind kind = OutputFileKind::kNone;
    bool refused = false;    // refused by the rules above (a pipe without a
                             // reader, a dangling link, a directory, ...),
                             // not failed by the system (no such folder, no
                             // permission)
    int error_number = 0;    // errno of a failure (0 for a refusal by kind)
    int standard_stream = 0; // 1 or 2: the file of that standard descriptor,
                             // written through it (never seek or cut it)
    // Why, without the path: "no program is reading the named pipe"; room
    // for the two whole names a link's reason may give (what it names and
    // where its chain ends) and their words.
    char reason[2 * 4096 + 512] = "";
    // The step, the path, the folder a relative name was looked for in and
    // the reason: room for all four names whole.
    char message[4 * 4096 + 512] = "";
    // Where message names the path (rank 0, its file's own name kept), what
    // a link of that name names (text_rank_target(0)) and the folder a
    // relative name was looked for in (text_rank_folder(0)): for a line
    // that cuts names to fit.
    TextNames message_names = {};
};

// Opens path as above. True with out->stream (closed by fclose); false with
// out->message.
bool output_file_open(OutputFile* out, const char* path, OutputFileMode mode);

// True for a regular file of the output's own (no standard stream's): the
// one output a writer may seek in and cut back.
inline bool output_file_own_regular(const OutputFile& out) {
    return out.kind == OutputFileKind::kRegular && out.standard_stream == 0;
}

// True where an output at path is written in place and nothing may be made
// beside it under a name of its own ("<path>.jsonl", "<path>.status.json"):
// a name that leads to a standard stream's name, or a character device (a
// link to one followed). Where the name leads is found a component at a
// time: "." and ".." are taken as the system takes them and every symbolic
// link on the way is followed (a user's own too), up to the system's limit,
// until the name is /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N or a
// descriptor entry of this process in /proc (/proc/self/fd/N,
// /proc/thread-self/fd/N, /proc/<pid>/fd/N, /proc/<pid>/task/<tid>/fd/N);
// the stream's name decides before its own link is followed, so a stream
// redirected into a file is still a stream's name. A name made from the
// stream's would be a file in /dev or /proc, or none. A regular file or a
// named pipe named by its own path (through a link or not), also the file a
// standard stream writes, is not in place. why (optional) gets "is a
// standard stream's name" or "is a character device".
bool output_path_in_place(const char* path, const char** why = nullptr);

// A diagnostic log that the environment variable names: opens path as above.
// A refusal prints "[tag] variable is off: message" to stderr; a failure of
// the system (no such folder, no permission) is silent and the log stays
// off. Null when the path is empty or the log is off.
//
// The stream stops at its first failed write, flush or close (a full disk, a
// device that refuses, a reader that went away): it prints one line,
// "[tag] variable stopped: cannot write path: reason", closes the path and
// fails every later write (the stream's error flag, errno of the failure)
// without reaching the path again, so the program goes on without the log.
FILE* output_log_open(const char* tag, const char* variable, const char* path, OutputFileMode mode);

// The same as output_file_open, with out->stream such a log stream: for the
// logs that say their refusals in words of their own.
bool output_log_open_file(OutputFile* out, const char* tag, const char* variable, const char* path,
                          OutputFileMode mode);

// The one line of a log that stops, for the outputs that are not such a
// stream: "[tag] variable stopped: cannot write path: reason" on stderr.
void output_log_report_stop(const char* tag, const char* variable, const char* path, int error_number);
