// The in-path event sets of a wire-EDM operation: at the start and at the
// end of every pass the operation may output a set of user-defined events.
// Each set knows its pass and location (1 start, 2 end), whether it is
// output, and its event set builder, made on first use unless the host
// set the set up without one.
//
// Journalled, with tags for objects:
//   "CAM.InPathEventSetData" 1 (set, &event set): its event set (0: none);
//     3 (set, state): whether the set is output.
//   "CAM.WedmOperationBuilder" 53 (operation builder, pass, location, &set):
//     the set of that pass and location among the operation's in-path list
//     (0 and answer 0 when there is none).
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor {
class PARAM;
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class UdeSet;
class WedmOperationBuilder;

class InPathEventSetData : public CamBuilder {
public:
    static constexpr const char* Interface = "CAM.InPathEventSetData";
    static constexpr int EventSetOperation = 1;
    static constexpr int OutputOperation = 3;
    static constexpr int Start = 1;
    static constexpr int End = 2;

    // 1 when the set is output, else 0.
    int GetOutputFlag() const { return m_output; }
#ifdef TESSARO_STANDIN
    void SetOutputFlag(int output);
#endif
    // The set's events, or null for a set the host made without them.
    UdeSet* GetUdeSetBuilder();
    int GetPass() const { return m_pass; }
#ifdef TESSARO_STANDIN
    int GetLocation() const { return m_location; }
#endif
    PARAM* GetParamObject() const { return m_param; }

#ifdef TESSARO_STANDIN
    // Set-up by the host (and tests).
    void SetPlace(int pass, int location);
#endif
    void SetParamObject(PARAM* param) { m_param = param; }
#ifdef TESSARO_STANDIN
    void SetWithoutEventSet() { m_withoutEventSet = true; }
#endif

    // The set deletes its event set with itself.
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_pass = 0;
    int m_location = 0;
    int m_output = 1;
    bool m_withoutEventSet = false;
    UdeSet* m_events = nullptr;
    PARAM* m_param = nullptr;
};
extern int InPathEventSetDataClassId;

// The host's factory of an event set, for the parameter object at the pass
// and location; the last two arguments are the host's own. A new set with
// no owner: whoever asks deletes it.
struct InPathEventSetDataFactory {
    static InPathEventSetData* Create(PARAM* param, int pass, int location, int reserved, int options);
};

} // namespace Velkor::CamBuilder

namespace artisan {
// The events a set offers in its editor, by name and label.
extern const char* const in_path_available_events[][2];
extern const int in_path_available_event_count;
#ifdef TESSARO_STANDIN
// Appends `count` sets to the operation's in-path list, two a pass (start,
// end), output on, each offering the in-path events; answers the first new.
int add_in_path_event_sets(Velkor::CamBuilder::WedmOperationBuilder* operation, int count);
// The set at `index` of the operation's in-path list, or null.
Velkor::CamBuilder::InPathEventSetData* in_path_event_set_at(Velkor::CamBuilder::WedmOperationBuilder* operation,
                                                             int index);
// A new, empty in-path list owned by `owner`; deleting it with
// `delete_in_path_event_list` deletes its sets.
Velkor::UICOMPJA_list* make_in_path_event_list(Velkor::OM::Object* owner);
void delete_in_path_event_list(Velkor::UICOMPJA_list* list);
#endif
} // namespace artisan
