// Many runs of the program in one process. Starting the program and loading
// the library are a large part of a short run's cost (under the sanitizers,
// about a second of processor time), so a server loads the libraries once
// and forks each run from that state: a run starts as a fresh process would,
// with the stand-in host and the library's process-wide values as loading
// left them, whatever ran before, and ends after the leak check a process
// gets at its end, without unloading the libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hostprogram {

// A request: the path of the run's stdout, the path of its stderr, the
// number of words of its command line (in decimal), then those words (what
// follows the program's name); each of them ends with a NUL byte. A count
// rather than an empty word ends the request, since a command line may hold
// empty words.
constexpr std::size_t MaxRequestWordBytes = 4096;
constexpr std::size_t MaxRequestWords = 256;

struct Request {
    std::string out;
    std::string err;
    std::vector<std::string> words;
};

// Reads one request after another from a descriptor, holding at most one
// request and one buffer of bytes.
class RequestReader {
public:
    enum class Outcome { Read, End, Malformed };

    explicit RequestReader(int fd);

    // End only where a request would start; `problem` tells what is malformed.
    Outcome next(Request& request, std::string& problem);

private:
    enum class Word { Read, End, Failed };
    Word word(std::string& text, std::string& problem);

    int m_fd;
    std::vector<char> m_buffer;
    std::size_t m_at = 0;
    std::size_t m_size = 0;
    std::size_t m_requests = 0;
};

// Runs one request's words in the child forked for it; answers its status.
using RunWords = std::function<int(const std::vector<std::string>& words)>;

// Serves the requests of the file or FIFO `requests`: each runs in a child
// forked for it, with its stdout and stderr in the files it names, and its
// exit status (128 and the signal's number for a child a signal ended, as a
// shell tells it) goes to `answers` as a decimal line. In the server it
// returns 0 at the end of the requests, else 2 for a request it refuses
// (malformed, or output files it cannot open) or 1 when the system fails it,
// with `problem` telling why. A child never returns: it ends with `run`'s
// status, or as the leak check ends a process that leaked.
int serve(const std::string& requests, const std::string& answers, const RunWords& run, std::string& problem);

// Serves many clients from one loaded process, one session each: a client
// makes a folder holding the FIFOs `requests` and `answers` and a file
// `session` (its working directory, then its environment, each entry ending
// with a NUL byte), and writes the folder's path as a line to the FIFO
// `control`. The session, forked for it, takes that directory and
// environment, writes its own messages to the folder's `log` and serves the
// two FIFOs as `serve` does; a process that waits for it then writes "ended
// with status N" to `answers`, as a client of `serve` is told by its shell.
// The line "stop" ends the sessions server with status 0. It returns 2 for
// a control that is not a FIFO, 1 when the system fails it.
constexpr std::size_t MaxControlLineBytes = 4096;
constexpr std::size_t MaxSessionBytes = 1 << 20;
int serve_sessions(const std::string& control, const RunWords& run, std::string& problem);

// A run forked from a server pays, on a virtual machine, for each 4 KB page of
// the server's memory it first touches, and the leak check at its end reads
// the writable data of every module: 36 MB under the sanitizers, two fifths
// of a short run's cost. Moved into 2 MB pages, that data costs a run a
// fraction of it. A server settles once, before its first fork, while it is
// the process's only thread (the copy is not atomic); it returns the bytes
// moved, 0 where the system has no large pages.
constexpr std::uintptr_t LargePageBytes = std::uintptr_t{2} << 20;
std::size_t settle_in_large_pages();

// Moves the mapped, writable stretch [begin, end), both multiples of
// LargePageBytes, into large pages at the same addresses with the same
// contents; false, with nothing changed, if it cannot.
bool move_into_large_pages(std::uintptr_t begin, std::uintptr_t end);

// Ends the process with `status` after the leak check a process gets at its
// end, without unloading what it loaded (which costs a sanitized process as
// much again as a short run): how a run and the server that forked it end.
[[noreturn]] void end_without_unloading(int status);

} // namespace hostprogram
