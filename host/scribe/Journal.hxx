// Host journaling: interfaces by name whose numbered operations are recorded
// in the journal, and the pauser that stops recording for a while.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::JAM {

// One argument of a journalled operation; pointers carry outputs.
using Argument = std::variant<int, OM::tag_t, double, bool, OM::tag_t*, int*, const char*, std::string>;

class Interface {
public:
    explicit Interface(std::string name, bool journalled) : m_name(std::move(name)), m_journalled(journalled) {}
    const std::string& Name() const { return m_name; }
    // Runs operation `number`; returns its handler's answer (0 without one).
    int Call(int number, std::vector<Argument> arguments);

private:
    std::string m_name;
    bool m_journalled;
};

class ClassInitializer {
public:
    static Interface* GetJournalledInterface(const char* name);
    static Interface* GetUnjournalledInterface(const char* name);
};

class JournalPauser {
public:
    JournalPauser();
    void AddPause();
    void RemovePause();
    // Whether the dialog that holds this pauser has paused the journal.
    bool paused = false;
};

} // namespace Velkor::JAM

namespace scribe {

using Handler = std::function<int(std::vector<Velkor::JAM::Argument>&)>;

// Installs what operation `number` of interface `name` does when called; a
// test's handler lasts until the next reset, a host library's for good.
void set_handler(const std::string& name, int number, Handler handler);
void set_default_handler(const std::string& name, int number, Handler handler);
// How many pauses the journal holds now.
int pause_depth();
std::string argument_text(const Velkor::JAM::Argument& argument);

} // namespace scribe
