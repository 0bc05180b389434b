// The host's object-selection block on a plain selection list (no smart
// collector): faces a user adds and removes by picking, with the objects
// the last gesture selected and deselected. The multi-blade panels pick
// their faces with it.
#pragma once

#include <string>
#include <vector>

#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"

namespace Velkor {

// A plain selection list the caller fills before making a block from it;
// or the list of a smart-collector selection's picks, which it owns.
struct SEL_list_s {
    std::vector<SEL_object_s> objects;
    UICOMP_sc_selection* owner = nullptr;
};

class UICOMP_select_object : public UICOMP_selection {
public:
    // What the last gesture selected and deselected: arrays of SM_alloc
    // (null for none) that the caller frees with SM_free.
    void ask_last_selected(int* selectedCount, SEL_object_s** selected, int* deselectedCount,
                           SEL_object_s** deselected);
    // The face rule the block picks by (method, mask of methods, type bits).
    void set_face_method(int method, int methodMask, int typeBits);
    // One further option of the block, whose meaning is the host's.
    void SetSelectionOption(int value);
    void set_icon(const char* icon);
    void set_label_string(const char* label);

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const std::string& icon() const { return m_icon; }
    const std::string& label_string() const { return m_labelString; }
    int face_method() const { return m_faceMethod; }
    int face_method_mask() const { return m_faceMethodMask; }
    int face_type_bits() const { return m_faceTypeBits; }
    int selection_option() const { return m_selectionOption; }
    // Stand-in user action: one gesture that picks `added` and unpicks
    // `removed`, delivered as the block's change. False, with why, when
    // the user could not have done it.
    bool user_change(const std::vector<OM::tag_t>& added, const std::vector<OM::tag_t>& removed,
                     std::string& problem);
#endif

protected:
    using UICOMP_selection::UICOMP_selection;
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_select_objectFactory;

private:
    std::vector<OM::tag_t> m_lastSelected;
    std::vector<OM::tag_t> m_lastDeselected;
    std::string m_icon;
    std::string m_labelString;
    int m_faceMethod = 0;
    int m_faceMethodMask = 0;
    int m_faceTypeBits = 0;
    int m_selectionOption = 0;
};

struct UICOMP_select_objectFactory {
    // A block that holds the objects of `list` (none: empty), in order.
    static UICOMP_select_object* CreateFromNonCollectorSelectionList(const SEL_list_s* list);
};

} // namespace Velkor

// Fills one selected-object record of `tag`, with no attachment.
void SEL_initialize_selected_object_full(Velkor::SEL_object_s* object, Velkor::OM::tag_t tag);
// A new empty selection list; appending to it; freeing it without a message.
Velkor::SEL_list_s* SEL_create_list();
void SEL_add_to_list(Velkor::SEL_list_s* list, const Velkor::SEL_object_s* object);
void SEL_free_list_quietly(Velkor::SEL_list_s* list);
