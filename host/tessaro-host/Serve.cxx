/*
 * Serves many runs from one long-lived process by forking a child for each, so a run starts from
 * the state its parent holds and leaves the parent's memory unchanged. serve reads a request
 * through RequestReader, opens the run's output files, forks, waits and writes the status before
 * it reads on, so the runs of one serve call go one at a time. serve_sessions reads folder names
 * from a control FIFO and forks a waiter for each; the waiter forks the session, which takes on
 * the client's directory and environment and calls serve. Separately, settle_in_large_pages moves
 * the modules' writable data into memory advised for large pages.
 */
#include "Serve.hxx"

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ItemFile.hxx"

// The leak sanitizer's end-of-process check, on demand; it ends a process
// that leaked as at its end. Absent from a build without the sanitizer.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace hostprogram {

namespace {

// The program's own statuses: 1 failed, 2 refused.
constexpr int ServerFailed = 1;
constexpr int ServerRefused = 2;
// The size of one read, not a limit on a word: word() joins the pieces of a word that spans reads.
constexpr std::size_t RequestBufferBytes = 65536;

// A descriptor of the server's, closed however serving ends; a run's child
// closes the server's own before its run, as a fresh process never had them.
class ServerFile {
public:
    // Takes over the descriptor. A negative one from a failed open is accepted, and callers test
    // fd() afterwards.
    explicit ServerFile(int fd) : m_fd(fd) {}
    ~ServerFile() { close(); }
    // Two owners would close the same number twice.
    ServerFile(const ServerFile&) = delete;
    ServerFile& operator=(const ServerFile&) = delete;

    int fd() const { return m_fd; }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Makes a second close do nothing, so the destructor after an explicit close cannot hit a
        // number the system has since given to another file.
        m_fd = -1;
    }

private:
    int m_fd;
};

// What failed and the system's reason, read before anything else can change errno.
std::string system_problem(int error, const std::string& what) { return what + ": " + std::strerror(error); }

// A run's output file, opened as a shell's redirection opens it, except that
// a FIFO nobody reads is refused rather than waited for.
int open_output(const std::string& path)
{
    // With O_NONBLOCK, opening a FIFO that has no reader fails with ENXIO instead of waiting.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return fd;
    // The flag was for the open alone. Left on, a run's write to a full FIFO would fail with
    // EAGAIN instead of waiting for the reader.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        // Closing may change errno, which the caller reads to report the reason.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Declared ahead because write_answer uses it before its definition.
bool write_all(int fd, const std::string& text);

// A half-open address range: end is the first byte past it.
struct Stretch {
    std::uintptr_t begin;
    std::uintptr_t end;
};

// The mask needs LargePageBytes to be a power of two. With pages of 0x200000 bytes, 0x2345678
// gives 0x2200000 here and 0x2400000 from large_page_above; an address on a boundary stays as it
// is in both.
constexpr std::uintptr_t large_page_below(std::uintptr_t at) { return at & ~(LargePageBytes - 1); }
constexpr std::uintptr_t large_page_above(std::uintptr_t at) { return large_page_below(at + LargePageBytes - 1); }

// The whole large pages of each module's writable segments, past the part
// made read-only after relocation.
int collect_writable_stretches(dl_phdr_info* info, std::size_t, void* data)
{
    auto& stretches = *static_cast<std::vector<Stretch>*>(data);
    // Stays 0 for a module without such a part, so the max below then picks the segment's own
    // start.
    std::uintptr_t readOnlyEnd = 0;
    // A pass of its own, so that the result does not depend on where this header stands in the
    // table.
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
        if (const ElfW(Phdr)& header = info->dlpi_phdr[i]; header.p_type == PT_GNU_RELRO)
            readOnlyEnd = info->dlpi_addr + header.p_vaddr + header.p_memsz;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || !(header.p_flags & PF_W))
            continue;
        const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
        // Rounding the start up and the end down keeps to pages wholly inside the segment, so no
        // neighbour's bytes are moved. A segment that holds no whole large page ends with begin at
        // or past end and is skipped.
        const std::uintptr_t begin = large_page_above(std::max(start, readOnlyEnd));
        const std::uintptr_t end = large_page_below(start + header.p_memsz);
        if (begin < end)
            stretches.push_back({begin, end});
    }
    // Anything but 0 would stop dl_iterate_phdr before the remaining modules.
    return 0;
}

// Word by word and unchecked: the data holds the sanitizer's redzones, and its
// copy function checks them.
__attribute__((no_sanitize_address)) void copy_words(volatile std::uint64_t* to, const volatile std::uint64_t* from,
                                                     std::size_t words)
{
    // The volatile accesses keep the compiler from turning this loop into a call of the library's
    // copy function.
    for (std::size_t i = 0; i < words; ++i)
        to[i] = from[i];
}

bool write_answer(int fd, int status) { return write_all(fd, std::to_string(status) + "\n"); }

// The run's status as a shell tells it; -1 if the child cannot be waited for.
int wait_for_run(pid_t child)
{
    // A run killed by signal 6 gives 134, one that exits with 2 gives 2. Both forms are never
    // negative, so -1 stays free for a failed wait, with errno set by waitpid.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// A count of words: decimal digits, at most MaxRequestWords.
bool read_word_count(const std::string& text, std::size_t& count)
{
    // Checking length and digits first means stoul can neither throw nor overflow. "007" passes as
    // 7; "+7" and " 7" do not.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    count = std::stoul(text);
    return count <= MaxRequestWords;
}

// Writes all of `text`; false with errno set if the descriptor refused it.
bool write_all(int fd, const std::string& text)
{
    // A write may take fewer bytes than asked, so at moves on by what was taken. One interrupted
    // before it wrote anything is tried again from the same place.
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + at, text.size() - at);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        at += static_cast<std::size_t>(wrote);
    }
    return true;
}

// What a client's `session` file holds.
struct Session {
    std::string directory;
    // Kept in the file's order. run_session sets them in turn and overwrites, so a name given
    // twice ends with its last value.
    std::vector<std::pair<std::string, std::string>> environment;
};

// The file is a run of entries, each ended by a NUL: first the directory, then the variables. An
// entry /work followed by an entry A=1 gives the directory /work and A set to 1. On false, problem
// is set and session may be partly filled.
bool read_session(const std::string& path, Session& session, std::string& problem)
{
    ServerFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0) {
        problem = system_problem(errno, quoted(path));
        return false;
    }
    std::string text;
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t got = ::read(file.fd(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = system_problem(errno, quoted(path));
            return false;
        }
        if (got == 0)
            break;
        // Checked before the append, so text never grows past the limit; a file of exactly
        // MaxSessionBytes passes.
        if (text.size() + static_cast<std::size_t>(got) > MaxSessionBytes) {
            problem = quoted(path) + " is longer than " + std::to_string(MaxSessionBytes) + " bytes";
            return false;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    // The loop below relies on this: with a NUL at the very end, each find succeeds and end is a
    // real position. It also refuses a file cut off inside its last entry.
    if (text.empty() || text.back() != '\0') {
        problem = quoted(path) + " does not end with a NUL byte";
        return false;
    }
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        const std::size_t end = text.find('\0', at);
        const std::string entry = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            session.directory = entry;
            first = false;
            continue;
        }
        // The first equals sign divides, so A=b=c sets A to b=c, and A= sets an empty value. An
        // entry without a sign, or with nothing before it, is refused.
        const std::size_t equals = entry.find('=');
        if (equals == 0 || equals == std::string::npos) {
            problem = quoted(path) + ": " + quoted(entry) + " is no NAME=VALUE";
            return false;
        }
        session.environment.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    }
    // Reached when the file begins with a NUL, which makes its first entry empty.
    if (session.directory.empty()) {
        problem = quoted(path) + " names no working directory";
        return false;
    }
    return true;
}

// The session proper, in a child of the process that waits for it: the
// client's directory and environment, its own messages in `log`, then the
// client's FIFOs served as `serve` serves them.
[[noreturn]] void run_session(const std::string& folder, const RunWords& run)
{
    const std::string log = folder + "/log";
    const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // The copies made by dup2 do not carry close-on-exec. Both share one file offset, so output
    // and errors follow each other in the log instead of overwriting. Until this succeeds there is
    // nowhere to report a problem, hence the bare exit.
    if (logFd < 0 || ::dup2(logFd, STDOUT_FILENO) < 0 || ::dup2(logFd, STDERR_FILENO) < 0)
        ::_exit(ServerFailed);
    ::close(logFd);
    std::string problem;
    Session session;
    // Stands if the session file or the directory is refused, since serve is then not reached.
    int status = ServerRefused;
    if (read_session(folder + "/session", session, problem)) {
        // The requests and answers are opened after this change, so a relative folder would be
        // looked up from the client's directory.
        if (::chdir(session.directory.c_str()) != 0) {
            problem = system_problem(errno, "cannot change to " + quoted(session.directory));
        } else {
            ::clearenv();
            // The environment was emptied first, so a run sees the client's variables and none
            // left over from the server.
            for (const auto& [name, value] : session.environment)
                ::setenv(name.c_str(), value.c_str(), 1);
            status = serve(folder + "/requests", folder + "/answers", run, problem);
        }
    }
    if (!problem.empty())
        std::fprintf(stderr, "tessaro-host: session %s: %s\n", quoted(folder).c_str(), problem.c_str());
    end_without_unloading(status);
}

// Forks the session and waits for it, then tells the client how it ended.
// This process ends without the leak check: it holds nothing of its own.
[[noreturn]] void wait_for_session(const std::string& folder, const RunWords& run)
{
    // serve_sessions ignores SIGCHLD, and a fork inherits that. While it is ignored, the system
    // discards a child's status and waitpid fails with ECHILD. The default must be back before the
    // fork, because serve in the session waits for its own runs as well.
    std::signal(SIGCHLD, SIG_DFL);
    std::fflush(nullptr);
    const pid_t session = ::fork();
    if (session == 0)
        run_session(folder, run);
    // A failed fork is told to the client as status 1, as is a failed wait below.
    const int status = session < 0 ? ServerFailed : wait_for_run(session);
    // Not waited for if the client has gone: nobody would read it.
    ServerFile answers(::open((folder + "/answers").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    // The open fails when the FIFO has no reader. The words before the number set this line apart
    // from the bare numbers that answer runs.
    if (answers.fd() >= 0)
        write_all(answers.fd(), "ended with status " + std::to_string(status < 0 ? ServerFailed : status) + "\n");
    ::_exit(0);
}

} // namespace

// The descriptor is borrowed: whoever opened it closes it, after the reader's last use.
RequestReader::RequestReader(int fd) : m_fd(fd), m_buffer(RequestBufferBytes) {}

// Collects bytes up to the next NUL, which is not part of the text. End means the input stopped
// before the word's first byte; stopping later is Failed. A NUL straight away is an empty word,
// and counts as Read.
RequestReader::Word RequestReader::word(std::string& text, std::string& problem)
{
    text.clear();
    for (;;) {
        // Refills when every buffered byte is used, so what follows a NUL waits for the next call.
        // With "ab", a NUL and "cd" in the buffer, the first call gives ab; the second takes cd
        // and reads on for its end.
        if (m_at == m_size) {
            const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                problem = system_problem(errno, "cannot read it");
                return Word::Failed;
            }
            if (got == 0 && text.empty())
                return Word::End;
            if (got == 0) {
                problem = "the requests end inside it";
                return Word::Failed;
            }
            m_at = 0;
            m_size = static_cast<std::size_t>(got);
        }
        const char* from = m_buffer.data() + m_at;
        const char* nul = static_cast<const char*>(std::memchr(from, '\0', m_size - m_at));
        const std::size_t length = nul ? static_cast<std::size_t>(nul - from) : m_size - m_at;
        // Tested before the append, so input without a NUL cannot grow the text without bound.
        if (text.size() + length > MaxRequestWordBytes) {
            problem = "longer than " + std::to_string(MaxRequestWordBytes) + " bytes";
            return Word::Failed;
        }
        text.append(from, length);
        m_at += length;
        if (nul) {
            ++m_at;
            return Word::Read;
        }
    }
}

// A request is its stdout path, its stderr path, a decimal count and that many words, each ended
// by a NUL: out, err, 2, a, b gives the words a and b. After Malformed the place in the stream is
// unknown, and serve stops.
RequestReader::Outcome RequestReader::next(Request& request, std::string& problem)
{
    request = Request{};
    const std::string which = "request " + std::to_string(++m_requests);
    // word() leaves problem unset at End, so that case gets its own text; otherwise the reason
    // word() gave is put behind the request's number and the part at fault.
    auto malformed = [&](Word got, const std::string& what) {
        problem = which + ", " + what + ": " + (got == Word::End ? "the requests end before it" : problem);
        return Outcome::Malformed;
    };
    std::string count;
    const struct {
        std::string* text;
        const char* what;
    } heads[] = {{&request.out, "its stdout path"}, {&request.err, "its stderr path"}, {&count, "its word count"}};
    for (const auto& head : heads) {
        const Word got = word(*head.text, problem);
        // The input may end before a request's first path, which is the ordinary end. Anywhere
        // later it cuts a request short.
        if (got == Word::End && head.text == &request.out)
            return Outcome::End;
        if (got != Word::Read)
            return malformed(got, head.what);
    }
    if (request.out.empty() || request.err.empty()) {
        problem = which + ": no path for its " + (request.out.empty() ? "stdout" : "stderr");
        return Outcome::Malformed;
    }
    std::size_t words = 0;
    // The count is checked before the resize, so it cannot ask for more than MaxRequestWords
    // strings.
    if (!read_word_count(count, words)) {
        problem = which + ": its word count " + quoted(count) + " is not a number from 0 to " +
                  std::to_string(MaxRequestWords);
        return Outcome::Malformed;
    }
    request.words.resize(words);
    // A count of 0 skips this loop and gives a request without words.
    for (std::size_t i = 0; i < words; ++i)
        if (const Word got = word(request.words[i], problem); got != Word::Read)
            return malformed(got, "its word " + std::to_string(i + 1) + " of " + std::to_string(words));
    return Outcome::Read;
}

// Copies the range into an aligned mapping and moves that mapping over the original addresses, so
// pointers into the data stay valid. Both ends must lie on large page boundaries, and the range
// must be readable and writable.
bool move_into_large_pages(std::uintptr_t begin, std::uintptr_t end)
{
    if (begin >= end || begin % LargePageBytes || end % LargePageBytes)
        return false;
    const std::size_t size = end - begin;
    // Room to start the copy on a large page's boundary.
    void* mapped = ::mmap(nullptr, size + LargePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return false;
    const auto head = reinterpret_cast<std::uintptr_t>(mapped);
    // With pages of 0x200000 bytes and head at 0x2345000, copy is 0x2400000; 0xBB000 bytes are
    // given back before it and 0x145000 after it. If head is already aligned, the whole spare page
    // goes from the tail.
    const std::uintptr_t copy = large_page_above(head);
    if (copy > head)
        ::munmap(mapped, copy - head);
    if (copy < head + LargePageBytes)
        ::munmap(reinterpret_cast<void*>(copy + size), head + LargePageBytes - copy);
    // The advice comes before the copy because the copy's first touch of each page is what
    // allocates it.
    if (::madvise(reinterpret_cast<void*>(copy), size, MADV_HUGEPAGE) != 0) {
        ::munmap(reinterpret_cast<void*>(copy), size);
        return false;
    }
    // No other thread may write to the range from here until the mremap, or its write is lost with
    // the old pages.
    copy_words(reinterpret_cast<volatile std::uint64_t*>(copy), reinterpret_cast<const volatile std::uint64_t*>(begin),
               size / sizeof(std::uint64_t));
    // MREMAP_FIXED replaces what is mapped at begin, and moves the pages there without copying
    // them again.
    if (::mremap(reinterpret_cast<void*>(copy), size, size, MREMAP_MAYMOVE | MREMAP_FIXED,
                 reinterpret_cast<void*>(begin)) == MAP_FAILED) {
        ::munmap(reinterpret_cast<void*>(copy), size);
        return false;
    }
    return true;
}

// Answers how many bytes were moved: 0 on a repeated call, or if no stretch could be moved.
std::size_t settle_in_large_pages()
{
    // Forks inherit it; a session's server has settled for its sessions.
    static bool settled = false;
    if (settled)
        return 0;
    // Set before the attempt, so stretches that fail are not tried again.
    settled = true;
    // The stretches are gathered first and moved after the walk has ended, so no data is replaced
    // while the loader is still iterating.
    std::vector<Stretch> stretches;
    ::dl_iterate_phdr(collect_writable_stretches, &stretches);
    std::size_t moved = 0;
    // A stretch that cannot be moved is left out of the sum, and the others are still tried.
    for (const Stretch& stretch : stretches)
        if (move_into_large_pages(stretch.begin, stretch.end))
            moved += stretch.end - stretch.begin;
    return moved;
}

void end_without_unloading(int status)
{
    // _exit runs no exit handlers or static destructors and does not flush stdio, so buffered
    // output would be lost without this.
    std::fflush(nullptr);
    // The address of a weak function that no library defines is null.
    if (__lsan_do_leak_check)
        __lsan_do_leak_check();
    ::_exit(status);
}

// Answers 0 once the requests end, otherwise 1 or 2 with problem set. A run that fails does not
// stop the serving: its status is just its answer.
int serve(const std::string& requests, const std::string& answers, const RunWords& run, std::string& problem)
{
    // Each open waits for the other end of a FIFO: a client opens the
    // requests to write and the answers to read.
    ServerFile in(::open(requests.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat kind {};
    if (in.fd() < 0 || ::fstat(in.fd(), &kind) != 0) {
        // Saved first, because building the message may change errno.
        const int error = errno;
        problem = system_problem(error, quoted(requests));
        return ServerRefused;
    }
    // A directory can be opened for reading too, so the kind is checked here instead of failing at
    // the first read.
    if (!S_ISREG(kind.st_mode) && !S_ISFIFO(kind.st_mode)) {
        problem = quoted(requests) + " is not a regular file or a FIFO";
        return ServerRefused;
    }
    // Opened second, so a client whose opens wait must also open the requests first; in the other
    // order each side would wait for the other.
    ServerFile out(::open(answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.fd() < 0) {
        const int error = errno;
        problem = system_problem(error, quoted(answers));
        return ServerRefused;
    }
    RequestReader reader(in.fd());
    for (std::size_t number = 1;; ++number) {
        Request request;
        switch (reader.next(request, problem)) {
        case RequestReader::Outcome::End:
            return 0;
        case RequestReader::Outcome::Malformed:
            problem = quoted(requests) + ": " + problem;
            return ServerRefused;
        case RequestReader::Outcome::Read:
            break;
        }
        const std::string which = quoted(requests) + ": request " + std::to_string(number);
        // Opened before the fork, so a path that cannot be written ends the serving with a
        // message, and that request gets no answer line.
        ServerFile runOut(open_output(request.out));
        if (runOut.fd() < 0) {
            const int error = errno;
            problem = system_problem(error, which + ": cannot write its stdout to " + quoted(request.out));
            return ServerRefused;
        }
        ServerFile runErr(open_output(request.err));
        if (runErr.fd() < 0) {
            const int error = errno;
            problem = system_problem(error, which + ": cannot write its stderr to " + quoted(request.err));
            return ServerRefused;
        }
        // What stdio holds would otherwise be written by the child too.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) {
            const int error = errno;
            problem = system_problem(error, which + ": cannot fork");
            return ServerFailed;
        }
        if (child == 0) {
            if (::dup2(runOut.fd(), STDOUT_FILENO) < 0 || ::dup2(runErr.fd(), STDERR_FILENO) < 0) {
                std::perror("tessaro-host: serve: cannot redirect a run's output");
                ::_exit(ServerFailed);
            }
            // The run would otherwise hold these too. A process it left behind could keep the
            // answers FIFO open, and the client would not see its end.
            runOut.close();
            runErr.close();
            in.close();
            out.close();
            // Ends the child here, so it cannot go back into the loop and read the next request.
            end_without_unloading(run(request.words));
        }
        // The parent's copies go before the wait, so the reader of a FIFO given as output sees its
        // end when the run is done.
        runOut.close();
        runErr.close();
        const int status = wait_for_run(child);
        if (status < 0) {
            const int error = errno;
            problem = system_problem(error, which + ": cannot wait for its run");
            return ServerFailed;
        }
        // Written before the next request is read, so a client can wait for this line before it
        // sends more.
        if (!write_answer(out.fd(), status)) {
            const int error = errno;
            problem = system_problem(error, quoted(answers));
            return ServerFailed;
        }
    }
}

// Each line names a session's folder; "stop" ends the serving with 0. Sessions are forked and not
// waited for, so several can run side by side.
int serve_sessions(const std::string& control, const RunWords& run, std::string& problem)
{
    // Read and write: no client's close ends the lines, and opening waits for nobody.
    ServerFile in(::open(control.c_str(), O_RDWR | O_CLOEXEC));
    struct stat kind {};
    if (in.fd() < 0 || ::fstat(in.fd(), &kind) != 0) {
        problem = system_problem(errno, quoted(control));
        return ServerRefused;
    }
    if (!S_ISFIFO(kind.st_mode)) {
        problem = quoted(control) + " is not a FIFO";
        return ServerRefused;
    }
    // The processes that wait for sessions are reaped as they end.
    std::signal(SIGCHLD, SIG_IGN);
    // Lives across reads, since a line may come in pieces: "ab" and then "c" with a newline make
    // abc.
    std::string line;
    bool overlong = false;
    std::vector<char> buffer(MaxControlLineBytes);
    for (;;) {
        const ssize_t got = ::read(in.fd(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            problem = got < 0 ? system_problem(errno, quoted(control)) : quoted(control) + " ended";
            return ServerFailed;
        }
        for (ssize_t i = 0; i < got; ++i) {
            const char c = buffer[static_cast<std::size_t>(i)];
            if (c != '\n') {
                // Bytes past the limit are dropped, but the flag remembers them, so a shortened
                // folder name is not served. A line of exactly MaxControlLineBytes passes.
                if (line.size() < MaxControlLineBytes)
                    line.push_back(c);
                else
                    overlong = true;
                continue;
            }
            if (overlong) {
                std::fprintf(stderr, "tessaro-host: sessions: a line of %s longer than %zu bytes, left unserved\n",
                             quoted(control).c_str(), MaxControlLineBytes);
            } else if (line == "stop") {
                // Leaves the sessions under way running; whatever was read after this line is
                // dropped.
                return 0;
            } else if (!line.empty()) {
                std::fflush(nullptr);
                const pid_t waiter = ::fork();
                if (waiter < 0) {
                    problem = system_problem(errno, "cannot fork a session for " + quoted(line));
                    return ServerFailed;
                }
                if (waiter == 0) {
                    // Close-on-exec does not act on a plain fork, so without this the session and
                    // its runs would keep the control FIFO open.
                    in.close();
                    // Does not return, which keeps the child out of the loop that reads control
                    // lines.
                    wait_for_session(line, run);
                }
            }
            // Both are reset after each newline, whether the line was served, empty or too long.
            line.clear();
            overlong = false;
        }
    }
}

} // namespace hostprogram
