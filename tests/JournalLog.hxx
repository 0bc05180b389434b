// Reading the journalled calls of the host log in tests.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "standin/Standin.hxx"

namespace journal_log {

// The journalled calls whose "interface number (arguments)" text starts with `prefix`.
inline std::vector<std::string> journal(const std::string& prefix)
{
    std::vector<std::string> calls;
    for (const auto& entry : standin::log()) {
        if (entry.call.rfind("JAM:", 0) != 0)
            continue;
        std::string text = entry.call.substr(4) + " (" + entry.args + ")";
        if (text.rfind(prefix, 0) == 0)
            calls.push_back(text);
    }
    return calls;
}

// The calls of one journalled operation, each as "arguments -> answer".
inline std::vector<std::string> journal_answers(const std::string& interface, int operation)
{
    std::vector<std::string> calls;
    for (const auto& call : standin::calls("JAM:" + interface + " " + std::to_string(operation)))
        calls.push_back(call.args + " -> " + call.result);
    return calls;
}

// An object's tag as the journal writes it.
inline std::string tag(const Velkor::OM::Object* object) { return std::to_string(OM_ask_object_tag(object)); }

// The host log's entries from place `from` on that write `property` through
// a bound widget or make a journalled call on one of `builders` (its first
// argument), each as "CALL(ARGUMENTS)".
inline std::vector<std::string> writes_since(std::size_t from, const std::string& property,
                                             const std::vector<const Velkor::OM::Object*>& builders)
{
    std::vector<std::string> writes;
    const std::vector<standin::LogEntry>& entries = standin::log();
    for (std::size_t at = from; at < entries.size(); ++at) {
        const standin::LogEntry& entry = entries[at];
        bool write = entry.call == "UIFW_binding::SetProperty" &&
                     entry.args.find("\"" + property + "\"") != std::string::npos;
        for (const Velkor::OM::Object* builder : builders)
            write = write || (entry.call.rfind("JAM:", 0) == 0 &&
                              (entry.args == tag(builder) || entry.args.rfind(tag(builder) + ",", 0) == 0));
        if (write)
            writes.push_back(entry.call + "(" + entry.args + ")");
    }
    return writes;
}

// One journalled call on `object` as journal() lists it: "interface
// operation (tag, arguments)".
inline std::string call(const std::string& interfaceName, int operation, const Velkor::OM::Object* object,
                        const std::string& arguments)
{
    return interfaceName + " " + std::to_string(operation) + " (" + tag(object) + ", " + arguments + ")";
}

} // namespace journal_log
