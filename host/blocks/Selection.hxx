// The host's selection block: objects the user picks in the graphics
// window, kept by their tags, and the filter of what may be picked.
#pragma once

#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

// An entity type the selection takes: type, subtype and detail.
struct SEL_filter_triple_s {
    int type;
    int subtype;
    int detail;
};

// What a selection may pick.
struct SEL_filter_s {
    std::vector<SEL_filter_triple_s> triples;
};

void SEL_enable_filter_triples(SEL_filter_s* filter, int count, const SEL_filter_triple_s* triples);
// The host's snap filter of a picked object.
void SEL_snap_filter(Velkor::OM::tag_t object);

namespace Velkor {

class UICOMP_selection : public UICOMP {
protected:
    UICOMP_selection(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_selectionFactory;

public:
    SEL_filter_s* ask_filter() { return &m_filter; }
    void set_scope(int scope);
    // The block's place in the selection steps of its dialog.
    void SetStepStatus(int status);
    void insert_object(OM::tag_t object);
    // The selected objects in an array the caller frees (SM_free); null when none.
    void ask_selected_objects(int* count, OM::tag_t** objects);

    // Stand-in: the user picks `object`; the component that holds the block
    // filters it (and may pick another object in its place), the pick is
    // delivered as the block's event. False when the filter refused it.
    bool user_picks(OM::tag_t object);

    // Stand-in state.
    const std::vector<OM::tag_t>& selected() const { return m_selected; }
    int scope() const { return m_scope; }
    int step_status() const { return m_stepStatus; }
    bool multiple() const { return m_multiple; }
    const std::string& block_id() const { return m_blockId; }

private:
    SEL_filter_s m_filter;
    std::vector<OM::tag_t> m_selected;
    int m_scope = 0;
    int m_stepStatus = 0;
    bool m_multiple = false;
    std::string m_blockId;
};

struct UICOMP_selectionFactory {
    static UICOMP_selection* Create(bool multiple, const char* blockId, const char* cue);
};

} // namespace Velkor
