// User-defined events: the post-processor events a user attaches to an
// operation, group or machine control. An event (`Ude`) carries its typed
// parameters (`UdeParameter`); an event set (`UdeSet`) orders events in a
// journalled object list and offers the events that may be added.
//
// Journalled interfaces, with tags for objects:
//   "CAM.Ude" 5 (event, parameter name, &parameter): the named parameter.
//   "CAM.Ude" 7 (event, on): the load-tool output flag.
//   "CAM.UdeParameter" 4 (parameter, on) active flag; 6 int; 8 double;
//     12 bool; 16 point tag; 18 vector tag; 20 string; 22 option text.
//   "CAM.UdeSet" 2 (set, available event name, &event): a new event.
// Each answers 0 when done and 1 when refused, leaving everything unchanged.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class PARAM;
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class FeedsBaseBuilder;
class UdePath;

// Parameter types: 'i' integer, 'd' double, 's' string, 'p' point (tag),
// 'v' vector (tag), 'o' option (value: the chosen text), 'b' boolean,
// 'l' label text, 'g' group marker (value "START_OPEN", "START_CLOSED",
// "start_open", "start_closed", "END" or "end").
class UdeParameter : public JAX_BUILDER {
public:
    const char* GetName() const { return m_name.c_str(); }
#ifdef TESSARO_STANDIN
    const char* GetLabel() const { return m_label.c_str(); }
#endif
    char GetType() const { return m_type; }
    bool IsActive() const { return m_active; }
#ifdef TESSARO_STANDIN
    bool IsOptional() const { return m_optional; }
#endif
    int GetIntegerValue() const { return m_integer; }
    double GetDoubleValue() const { return m_double; }
    const char* GetStringValue() const { return m_string.c_str(); }
    OM::tag_t GetTagValue() const { return m_tag; }
    bool GetBooleanValue() const { return m_boolean; }
    int GetNumOptions() const { return static_cast<int>(m_options.size()); }
    // The option text at `index`, or "" outside the list.
    const char* GetOption(int index) const;

    // Host state, also what the journalled operations change.
    void SetActive(bool active) { m_active = active; }
#ifdef TESSARO_STANDIN
    void SetOptional(bool optional) { m_optional = optional; }
#endif
    void SetIntegerValue(int value) { m_integer = value; }
    void SetDoubleValue(double value) { m_double = value; }
    void SetStringValue(const char* value) { m_string = value ? value : ""; }
#ifdef TESSARO_STANDIN
    void SetTagValue(OM::tag_t value) { m_tag = value; }
    void SetBooleanValue(bool value) { m_boolean = value; }
    void SetOptions(std::vector<std::string> options) { m_options = std::move(options); }
    bool HasOption(const char* text) const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct UdeMaking;
    std::string m_name;
    std::string m_label;
    char m_type = 'i';
    bool m_active = true;
    bool m_optional = false;
    int m_integer = 0;
    double m_double = 0.0;
    std::string m_string;
    OM::tag_t m_tag = 0;
    bool m_boolean = false;
    std::vector<std::string> m_options;
};

// The record of one event in the part; its builder (`Ude`) edits it.
class UdeRecord : public OM::TaggedObject {
protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
};

class Ude : public CamBuilder {
public:
    // The event's own record, or null for an event that has none yet. It
    // lives in the part: deleting the event leaves it.
    OM::Object* GetDataObject() const { return m_data; }
    const char* GetUdeName() const { return m_name.c_str(); }
    const char* GetUdeLabel() const { return m_label.c_str(); }
    const char* GetUdeHelp() const { return m_help.c_str(); }
    const char* GetUdeHelpLabel() const { return m_helpLabel.c_str(); }
    // One line naming the event and its active values, as event lists show it.
    std::string GetUdeInfo() const;
    bool GetOutputLoadTool() const { return m_outputLoadTool; }
    // The user-defined cycle whose event this is (a cycle event), or "".
    const char* GetCycle() const { return m_cycle.c_str(); }
    // Makes this the event of the named cycle of the session's post.
    void SetCycle(const char* cycleName);

    int GetNumParameters() const { return static_cast<int>(m_parameters.size()); }
    // The parameter at `index`, or null outside the event.
    UdeParameter* GetParameter(int index) const;
#ifdef TESSARO_STANDIN
    // The parameter named `name`, or null.
    UdeParameter* FindParameter(const char* name) const;
#endif
    // Per-index queries; outside the event they answer "", 0 or false.
    const char* GetParameterName(int index) const;
    const char* GetParameterLabel(int index) const;
    char GetParameterType(int index) const;
    bool IsParameterActive(int index) const;
    bool IsParameterOptional(int index) const;
    int GetIntegerValue(int index) const;
    double GetDoubleValue(int index) const;
    const char* GetStringValue(int index) const;
    OM::tag_t GetTagValue(int index) const;
    bool GetBooleanValue(int index) const;
    int GetNumOptions(int index) const;
    const char* GetOptions(int index, int option) const;

#ifdef TESSARO_STANDIN
    // Set-up of the event's definition.
    UdeParameter* AddParameter(const char* name, const char* label, char type);
    void SetHelp(const char* help, const char* helpLabel);
    void SetOutputLoadTool(bool output) { m_outputLoadTool = output; }
#endif

    // The event deletes its parameters with itself.
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct UdeMaking;
    std::string m_name;
    std::string m_label;
    std::string m_help;
    std::string m_helpLabel;
    bool m_outputLoadTool = false;
    std::string m_cycle;
    std::vector<UdeParameter*> m_parameters;
    OM::Object* m_data = nullptr;
};
extern int UdeClassId;

class UdeSet : public CamBuilder {
public:
    // The events of the set, in output order (tags of `Ude` objects).
    UICOMPJA_list* GetUdeJaList();
    int GetNumAvailable() const { return static_cast<int>(m_available.size()); }
    // Label and event name of available event `index`, or "" outside.
    const char* GetAvailableLabel(int index) const;
    const char* GetAvailableEvent(int index) const;
    // Asks the set to write its events back to its object.
    void UpdateObject();

    // Synchronisation with the path entity the post-processor reads
    // (defined with the path events, artisan/PostEvents.cxx): loads the list
    // from the events object `events`; writes the list into the set's path
    // entity, made on first use.
    void SyncBuiderToPath(OM::tag_t events);
    void SyncPathToBuilder();
    // The set's path entity, or null before it has one.
    UdePath* GetUdePath() const;
    // Whether the list has been loaded from a path entity.
    bool IsLoaded() const { return m_loaded; }
    // Reloads the events that may be offered for an object of `kind` and `type`.
    static void ReinitAvailableSet(UdeSet* set, int kind, int type);
    // The feeds builder that spindle events open, or null.
    void SetFeeds(FeedsBaseBuilder* feeds) { m_feeds = feeds; }
    FeedsBaseBuilder* GetFeeds() const { return m_feeds; }
    // The parameter object whose events these are, or null.
    PARAM* GetParamObject() const { return m_param; }
    void SetParamObject(PARAM* param) { m_param = param; }

#ifdef TESSARO_STANDIN
    // Set-up: an event that may be added, and an event of the set.
    void AddAvailable(const char* name, const char* label);
    Ude* AddEvent(const char* name, const char* label);
    // The event made from available event `name` ("CAM.UdeSet" 2), with a
    // record of its own, or null.
    Ude* MakeEvent(const char* name);
#endif
    int updates() const { return m_updates; }

    // The set deletes the events it made that are still there, with their
    // records, and its list.
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    struct Available {
        std::string name;
        std::string label;
    };
    std::vector<Available> m_available;
    UICOMPJA_list* m_list = nullptr;
    std::vector<OM::tag_t> m_made;
    int m_updates = 0;
    OM::tag_t m_path = 0;
    bool m_loaded = false;
    FeedsBaseBuilder* m_feeds = nullptr;
    PARAM* m_param = nullptr;
    friend struct UdeSetSync;
};
extern int UdeSetClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// A new event with no owner and the parameters its definition gives (below);
// whoever asks deletes it.
Velkor::CamBuilder::Ude* make_event(const char* name, const char* label);
// A new empty event set with no owner; whoever asks deletes it.
Velkor::CamBuilder::UdeSet* make_event_set();

// The post's definition of the events of a name: every event of that name
// the host makes after it (in a set, or one a set adds) carries these
// parameters, in order, and this help. A reset forgets them.
struct EventParameterDefinition {
    std::string name;
    std::string label;
    char type = 'i'; // the parameter types of UdeParameter
    std::string value; // as the type reads it: a number, "on"/"off", a text
    bool optional = false;
    bool active = true;
    std::vector<std::string> options;
};
void define_event_parameter(const std::string& event, const EventParameterDefinition& parameter);
void define_event_help(const std::string& event, const std::string& help, const std::string& helpLabel);
#endif
} // namespace artisan
