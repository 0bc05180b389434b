// The host's graphics selection block: the objects a user picks in the
// graphics window, one selected object a pick, each carrying what the pick
// attached to it (for a tool path, the events picked there), the objects of
// the last unpick, and the preselected object under the cursor. The block
// tells its class of every pick through `gesture`, by reason code, after
// the host has made the pick part of its lists. A block that picks the
// faces and datum planes defining levels says so through its entity filter
// (SEL_filter_s).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor {
struct SEL_filter_triple_s {
    int type;
    int subtype;
    int detail;
};
} // namespace Velkor

// What a selection may pick: its filter triples (only objects of their
// entity types, when it has any), all faces and/or entity types of the work
// part (RM_ask_entity_type_and_subtype).
struct SEL_filter_s {
    std::vector<Velkor::SEL_filter_triple_s> filterTriples;
    bool allFaces = false;
    std::set<int> types;
    // (ScSelection.hxx) What a smart-collector selection's filter adds.
    bool allBodies = false;
    bool allWires = false;
    bool allEdges = false;
    int solidFeatures = 0;
    std::set<std::pair<int, int>> triples;
};

// Every face may be picked; the flag's meaning is the host's.
void SEL_enable_all_faces(SEL_filter_s* filter, int flag);
// Every edge (1) or none (0).
void SEL_enable_all_edges(SEL_filter_s* filter, int enable);
void SEL_enable_rm_types(SEL_filter_s* filter, int count, const int* types);
// Objects of these object-model classes may (enable) or may not (disable) be picked.
void SEL_enable_om_classes(SEL_filter_s* filter, int count, const int* classes);
void SEL_disable_om_classes(SEL_filter_s* filter, int count, const int* classes);
// Highlights (or not) one object in the graphics window.
void SEL_highlight_single(Velkor::OM::tag_t object, bool on);

namespace Velkor {

class PATH_event;

// Reasons of a selection's gesture.
enum SEL_reason_t : int {
    SEL_reason_pick = 1,            // one object picked
    SEL_reason_unpick = 3,          // one object unpicked
    SEL_reason_pick_several = 5,    // several picked at once
    SEL_reason_unpick_several = 6,  // several unpicked at once
    SEL_reason_cursor_moved = 12,   // the cursor left the preselected object
    SEL_reason_preselect = 13,      // an object came under the cursor
    SEL_reason_preselect_gone = 15, // the preselected object went away
    SEL_reason_preselect_off = 24,  // preselection switched off
    SEL_reason_reset = 28,          // the user reset the selection
};

// What a pick on a tool path attaches to its selected object: the events
// picked there. The host allocates it; CMEM_private_delete_object frees it.
struct SEL_path_events_s {
    int count;
    PATH_event** events;
};

struct SEL_object_s {
    OM::tag_t tag = 0;
    void* appData = nullptr; // a SEL_path_events_s, or null
    bool highlighted = false;
};

class SelectObjectList;
class UIFW_git;

class UICOMP_selection : public UICOMP {
public:
    // The attribute that holds the select-object list the selection writes
    // its picks into (null: none); whoever sets it keeps the list.
    static OM::AttributeId selection_listAttId;

    void set_many(bool many);
    bool ask_many() const { return m_many; }
    // The selected objects in the order picked, the objects of the last
    // unpick, and the preselected object (tag 0: none).
    std::vector<SEL_object_s>& ask_selection_list() { return m_selected; }
    std::vector<SEL_object_s>& ask_removal_list() { return m_removed; }
    SEL_object_s& ask_preselected() { return m_preselected; }
    // Takes every object out of the selection, or the objects of `tag`.
    void remove_all();
    void remove(OM::tag_t tag);
    // Puts the object of `tag` into the selection, without an attachment.
    // The program's inserts and removals raise no event (the host reports
    // the user's gestures only); a bound selection's objects reach its
    // builder property as the user's picks do.
    void insert(OM::tag_t tag);
    void set_highlight(SEL_object_s& object, bool on);
    // The selection's interaction object in the graphics window, which the selection owns.
    UIFW_git* ask_git();
    // The block's next selection step takes over.
    void advance_to_next();
    // The picture of the block's selection icon.
    virtual const char* ask_icon();
    void set_selection_icon(const char* icon);
    // Whether the block may pick the object of `tag`: the host's own test
    // clears `accept` for an entity type the block's filter triples leave out.
    virtual void filter(OM::tag_t tag, bool* accept);
    // The host tells the block of a pick (SEL_reason_t).
    void gesture(int reason) override;
    // The component's own filter of candidates stays reachable beside the block's.
    using UICOMP::filter;
    // Which objects the block may pick from.
    void set_scope(int scope);
    // Whether the host journals every pick of the block, not only its result.
    void allow_full_journal(bool allow);
#ifdef TESSARO_STANDIN
    bool full_journal() const { return m_fullJournal; }
#endif
    // The block's place in the selection steps of its dialog.
    void SetStepStatus(int status);
    int step_status() override { return m_stepStatus; }
    // How the block follows the objects it holds.
    void SetUpdateOption(int option);
    SEL_filter_s* ask_filter() { return &m_entityFilter; }
    void SetDisplayTemporaryPoint(bool display);
    void set_mask(int mask);
    // The host's option bits of the block; what they select is the host's.
    void set_option_mask(int options);
    // The label the block shows beside its pick step.
    void set_label_string(const char* label);
    void allow_point_snaping(int first, int second);
    int ask_snap_mask() const { return m_snapMask; }
    void set_snap_mask(int mask);
    int ask_count() const { return static_cast<int>(m_selected.size()); }
    // The tag of the selected object at `index`, 0 outside.
    OM::tag_t ask_object(int index) const;
    // The tags of every selected object, in order.
    std::vector<OM::tag_t> flatten() const;
    // The same in host memory the caller frees with SM_free (null when
    // none); answers the count.
    int flatten(OM::tag_t** tags) const;
    // The records the user's last gesture selected and deselected.
    void ask_last_selected(std::vector<SEL_object_s>* selected, std::vector<SEL_object_s>* deselected) const;
    // The reason of the block's last gesture (SEL_reason_t; 0: none yet).
    int ask_last() const;
    // Whether a rectangle drawn in the graphics window picks what it encloses.
    void allow_rectangle_select(bool allow);
    // How the block shows itself while it is not the active step: its
    // inactive string, and its secondary colour and string.
    void SetShowInactiveString(bool show);
    void SetShowSecondary(bool colour, bool string);

#ifdef TESSARO_STANDIN
    // Stand-in user actions on the graphics window; false when the user
    // could not have done them: the block is hidden or insensitive, the
    // object is not there to pick, or the block's filter refuses it.
    // One pick of `event` on the path of `tag`; several at once, each its own object.
    bool user_pick(OM::tag_t tag, PATH_event* event);
    bool user_pick_several(OM::tag_t tag, const std::vector<PATH_event*>& events);
    bool user_unpick(OM::tag_t tag, PATH_event* event);
    bool user_unpick_several(OM::tag_t tag, const std::vector<PATH_event*>& events);
    // The cursor comes to rest on `event` of the path of `tag`.
    bool user_preselect(OM::tag_t tag, PATH_event* event);
    // A gesture without a pick (12, 15, 24, 28).
    bool user_gesture(int reason);
    // One pick of an object that is not a tool path (a body, a face): the
    // block's filter takes it, then the component that holds the block (which
    // may take another object in its place); the pick is delivered as the
    // block's change.
    bool user_pick_object(OM::tag_t tag);
    // The user unpicks a selected object; its removal is delivered as the block's change.
    bool user_unpick_object(OM::tag_t tag);
    // One gesture that unpicks `removed` and picks `added` (a rectangle
    // around both); false when the block could not take it.
    bool user_repick_objects(const std::vector<OM::tag_t>& removed, const std::vector<OM::tag_t>& added);
    // The user picks a face or datum plane that the entity filter takes (a
    // block of one object holds only it) or, with 0, clears the block; the
    // block's change is delivered. False, with why, when it could not be done.
    bool user_select(OM::tag_t object, std::string& problem);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in state.
    bool confirms() const { return m_confirm; }
    bool rectangle_select() const { return m_rectangle; }
    bool shows_inactive_string() const { return m_inactiveString; }
#endif
    int mask() const { return m_mask; }
#ifdef TESSARO_STANDIN
    int option_mask() const { return m_optionMask; }
    bool preselection_highlighting() const { return m_preselHighlight; }
    const std::vector<SEL_filter_triple_s>& filter_triples() const { return m_entityFilter.filterTriples; }
#endif
    int advances() const { return m_advances; }
    int scope() const { return m_scope; }
#ifdef TESSARO_STANDIN
    const std::string& block_id() const { return m_blockId; }
    int update_option() const { return m_updateOption; }
    bool displays_temporary_point() const { return m_temporaryPoint; }
#endif
    // Whether the entity filter takes the object.
    bool accepts(OM::tag_t object) const;
#ifdef TESSARO_STANDIN
    // The tags of the selected objects, in order.
    std::vector<OM::tag_t> selected_tags() const;
#endif

    void cascade_destroy() override;

protected:
    UICOMP_selection(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct SelectionLayout;
#ifdef TESSARO_STANDIN
    SelectObjectList* ask_selection_list_attribute() const { return m_selectionList; }
    void set_selection_list_attribute(SelectObjectList* list) { m_selectionList = list; }
#endif
    friend void SEL_disable_confirmation(UICOMP_selection* selection);
    friend void SEL_set_mask(UICOMP_selection* selection, int mask);
    friend void SEL_set_presel_hiliting(UICOMP_selection* selection, bool on);
    friend struct UICOMP_selectionFactory;
    friend class UIFW_git;

private:
    bool can_pick(OM::tag_t tag);

    UIFW_git* m_git = nullptr;

    bool m_many = false;
    bool m_confirm = true;
    int m_mask = 0;
    int m_optionMask = 0;
    bool m_preselHighlight = true;
    int m_advances = 0;
    int m_scope = 0;
    int m_stepStatus = 0;
    int m_updateOption = 0;
    int m_snapMask = 0;
    bool m_temporaryPoint = false;
    SEL_filter_s m_entityFilter;
    std::string m_blockId;
    std::vector<SEL_object_s> m_selected;
    std::vector<SEL_object_s> m_removed;
    SEL_object_s m_preselected;
    std::vector<SEL_object_s> m_lastSelected;
    std::vector<SEL_object_s> m_lastDeselected;
    bool m_rectangle = false;
    std::string m_icon;
    bool m_inactiveString = true;
    bool m_fullJournal = false;
    SelectObjectList* m_selectionList = nullptr;
};

struct UICOMP_selectionFactory {
    // A block that picks one object or many, filed under `blockId`, with its cue.
    static UICOMP_selection* Create(bool many, const char* blockId, const char* cue);
};

void SEL_disable_confirmation(UICOMP_selection* selection);
// Only objects of these entity types may be picked (subtype -1: any); they
// replace the filter's triples. The flag's meaning is the host's.
void SEL_enable_filter_triples(::SEL_filter_s* filter, int count, const SEL_filter_triple_s* triples, int flag);
void SEL_set_mask(UICOMP_selection* selection, int mask);
// Whether the objects under the cursor are highlighted before they are picked.
void SEL_set_presel_hiliting(UICOMP_selection* selection, bool on);

} // namespace Velkor

// Sets what a selected object holds: its tag and attachment.
void SEL_initialize_selected_object(Velkor::SEL_object_s* object, Velkor::OM::tag_t tag, void* appData);
// Clears the selection's pick state (its last unpick).
void cg009(Velkor::UICOMP_selection* selection);
// Takes the highlight off every object of a selection list.
void SEL_unhighlight_list(std::vector<Velkor::SEL_object_s>& list);
// Frees the selection's lists of objects.
void SEL_free_list(Velkor::UICOMP_selection* selection);
// The object the graphics window shows as preselected, with its entity type (0, 0: none).
void GIT_set_presel_object(Velkor::OM::tag_t tag, int type);
// The gesture mask of the selection's interaction (what set_mask set).
int GIT_ask_gesture_mask(Velkor::UICOMP_selection* selection);
// Frees an attachment of a selected object.
void CMEM_private_delete_object(void* object);
// The host's snap filter of an object that a component picks in place of another.
void SEL_snap_filter(Velkor::OM::tag_t object);

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in: attachments of selected objects not freed yet; the graphics
// window's preselected object.
int live_pick_attachments();
Velkor::OM::tag_t preselected_in_graphics();
#endif
} // namespace blocks
