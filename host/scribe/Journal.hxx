// Host journaling: interfaces by name whose numbered operations are recorded
// in the journal, and the pauser that stops recording for a while.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::JAM {

// One argument of a journalled operation; pointers carry outputs (a tag
// array the host allocates, through its address).
using Argument = std::variant<int, OM::tag_t, double, bool, OM::tag_t*, int*, const char*, std::string, std::string*,
                              double*, OM::tag_t**>;

class Interface {
public:
    explicit Interface(std::string name, bool journalled) : m_name(std::move(name)), m_journalled(journalled) {}
    const std::string& Name() const { return m_name; }
    // Runs operation `number`; returns its handler's answer (0 without one),
    // or the code of a scripted refusal (scribe::refuse) in its place;
    // a caller handles it or discards it on purpose.
    [[nodiscard]] int Call(int number, std::vector<Argument> arguments);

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

#ifdef TESSARO_STANDIN
// Installs what operation `number` of interface `name` does when called; a
// test's handler lasts until the next reset, a host library's for good.
void set_handler(const std::string& name, int number, Handler handler);
void set_default_handler(const std::string& name, int number, Handler handler);
#endif
// A scripted refusal: operation `number` of interface `name` answers `code`
// without running its handler, or raises a host error with it, for the next
// `times` calls, or every call when `times` is negative. Lasts until the next
// reset, like a test's handler.
enum class Refusal { Answer, Raise };
void refuse(const std::string& name, int number, int code, int times = -1, Refusal how = Refusal::Answer);
#ifdef TESSARO_STANDIN
// Whether the host offers an interface of that name.
bool offers_interface(const std::string& name);
// How many pauses the journal holds now.
int pause_depth();
std::string argument_text(const Velkor::JAM::Argument& argument);
#endif

// What a handler reads of its arguments: the one at `at` if it holds a T, else null.
template <class T>
const T* argument(const std::vector<Velkor::JAM::Argument>& arguments, std::size_t at)
{
    return at < arguments.size() ? std::get_if<T>(&arguments[at]) : nullptr;
}

#ifdef TESSARO_STANDIN
// The object whose tag is the first argument, if it is of class `classId` or
// a subclass of it, else null.
Velkor::OM::Object* object_argument_of_class(const std::vector<Velkor::JAM::Argument>& arguments, int classId);

template <class T>
T* object_argument(const std::vector<Velkor::JAM::Argument>& arguments, int classId)
{
    return static_cast<T*>(object_argument_of_class(arguments, classId));
}

// A text, which travels as either kind of string; null when there is none.
const char* text_argument(const std::vector<Velkor::JAM::Argument>& arguments, std::size_t at);

// Answers `object`'s tag through the output tag at `at`: 0, or 1 (nothing
// written but a 0 tag) without an output tag or an object.
int answer_object_tag(std::vector<Velkor::JAM::Argument>& arguments, std::size_t at, Velkor::OM::Object* object);
#endif

} // namespace scribe
