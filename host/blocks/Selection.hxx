// The object selection block: the objects of the work part the user picks
// for a component, through a filter of the entity types it may pick.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

// What a selection may pick: all faces and/or entity types.
struct SEL_filter_s {
    bool allFaces = false;
    std::set<int> types;
};

void SEL_enable_all_faces(SEL_filter_s* filter);
void SEL_enable_rm_types(SEL_filter_s* filter, int count, const int* types);
// Highlights (or not) one object in the graphics window.
void SEL_highlight_single(Velkor::OM::tag_t object, bool on);

namespace Velkor {

class UICOMP_selection : public UICOMP {
protected:
    UICOMP_selection(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

public:
    // Which objects the block may pick from.
    void set_scope(int scope);
    // How the block follows the objects it holds.
    void SetUpdateOption(int option);
    SEL_filter_s* ask_filter() { return &m_filter; }
    // Whether the block holds several objects or one.
    void set_many(bool many);
    void SetDisplayTemporaryPoint(bool display);
    // The block's place in the selection steps of its dialog.
    void SetStepStatus(int status);
    void set_mask(int mask);
    void allow_point_snaping(int first, int second);
    int ask_snap_mask() const { return m_snapMask; }
    void set_snap_mask(int mask);
    // The program's changes of what the block holds: no event.
    void insert(OM::tag_t object);
    void remove_all();
    int ask_count() const { return static_cast<int>(m_objects.size()); }
    // The object at `index`, 0 outside.
    OM::tag_t ask_object(int index) const;

    // Stand-in: the user picks `object` (a block of one object holds only it)
    // or, with 0, clears the block; the block's event is delivered. False,
    // with why, for an object its filter refuses.
    bool user_select(OM::tag_t object, std::string& problem);

    // Stand-in state.
    int scope() const { return m_scope; }
    int update_option() const { return m_updateOption; }
    bool is_many() const { return m_many; }
    bool displays_temporary_point() const { return m_temporaryPoint; }
    int step_status() const { return m_stepStatus; }
    int mask() const { return m_mask; }
    bool accepts(OM::tag_t object) const;

private:
    SEL_filter_s m_filter;
    std::vector<OM::tag_t> m_objects;
    int m_scope = 0;
    int m_updateOption = 0;
    bool m_many = true;
    bool m_temporaryPoint = false;
    int m_stepStatus = 0;
    int m_mask = 0;
    int m_snapMask = 0;
};

} // namespace Velkor
