// The host's smart-collector selection: a selection block whose picks go
// into a collector object (SC_collector), apart from entities that a
// geometry stores directly, which stay directly selected. The objects a
// set holds are listed in its select-object list (a collector, or directly
// stored entities). Also the stand-in assembly the picks come from: part
// occurrences with the occurrences of their prototype entities, and the
// assembly-context transforms the geometry stores picked entities with.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "blocks/Selection.hxx"
#include "register/Undo.hxx"

namespace Velkor {

// The collector of a smart-collector selection: the entities it collected.
class SC_collector : public OM::TaggedObject {
public:
    bool ask_is_empty() const { return m_members.empty(); }
    const std::vector<OM::tag_t>& members() const { return m_members; }
#ifdef TESSARO_STANDIN
    void add_member(OM::tag_t entity);
    void remove_member(OM::tag_t entity);
#endif
    // The host's collector flag byte (a collector that keeps its picks to itself).
    unsigned char flag_byte() const { return m_flag; }
#ifdef TESSARO_STANDIN
    void set_flag_byte(unsigned char flag) { m_flag = flag; }
    int suggested_type() const { return m_suggestedType; }
    void set_suggested_type(int type) { m_suggestedType = type; }
#endif
    // The collector's section collectors: each with its transform (0: none)
    // and the two values of its query.
    int AskSectionCount();
    OM::tag_t AskSectionXform(int index);
    void AskSectionValues(int index, int* first, int* second);
    // The collector's entity identifiers, into `eids`.
    void AskVqEids(std::vector<OM::tag_t>& eids);
#ifdef TESSARO_STANDIN
    // Stand-in: a section collector the collector holds.
    void add_section(OM::tag_t xform, int first, int second);
#endif
    // (FaceCollector.cxx) Whether its faces lie in another part than their
    // prototypes: the collector's own setting, not journalled, which the
    // journalled "ScCollector" 10 (collector, logical) sets too.
    void set_interpart(bool interpart);
    bool ask_interpart() const { return m_interpart; }

protected:
    SC_collector(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    struct Section {
        OM::tag_t xform = 0;
        int first = 0;
        int second = 0;
    };
    std::vector<OM::tag_t> m_members;
    std::vector<Section> m_sections;
    unsigned char m_flag = 0;
    int m_suggestedType = 0;
    bool m_interpart = false;
};
extern int SC_collectorClassId;

struct SC_collectorFactory {
    static SC_collector* Create();
};

// The objects of one geometry set, by tag: one collector, or entities the
// geometry stores directly. "SelectObjectList" operation 6 (list, tag,
// true) adds one.
class SelectObjectList : public OM::TaggedObject {
public:
    int ask_count() const { return static_cast<int>(m_objects.size()); }
    OM::tag_t ask_object(int index) const;
    bool contains(OM::tag_t tag) const;
#ifdef TESSARO_STANDIN
    // Stand-in: an object the list holds.
    void add(OM::tag_t tag);
#endif
    // What "SelectObjectList" 10 and 12 do: one object out, all out.
    void remove(OM::tag_t tag);
    void clear() { m_objects.clear(); }

protected:
    SelectObjectList(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_objects;
};

// The select-object list class that components refer to by the host's own name.
class SELECT_OBJECT_list : public SelectObjectList {
protected:
    using SelectObjectList::SelectObjectList;
    friend struct OM::detail::RegistryAccess;
};

struct SelectObjectListFactory {
    static SelectObjectList* Create();
};

// Asked by the collector for each entity it would collect; false keeps it out.
using UICOMP_sc_collector_filter_cb = bool (*)(void* clientData, OM::tag_t entity);

namespace UI::Comp {
// Whether a selection infers, from one pick, picks of the same geometry in other parts.
class ISelectionInterpartOptions {
public:
    virtual void SetInferInterpartSCSelection(bool infer) = 0;
    virtual bool GetInferInterpartSCSelection() const = 0;

protected:
    ISelectionInterpartOptions() = default;
    ISelectionInterpartOptions(const ISelectionInterpartOptions&) = default;
    ISelectionInterpartOptions& operator=(const ISelectionInterpartOptions&) = default;
    virtual ~ISelectionInterpartOptions();
};
} // namespace UI::Comp

struct SEL_list_s;

class UICOMP_sc_selection : public UICOMP_selection, public UI::Comp::ISelectionInterpartOptions {
public:
    // init on a collector selects into it; on anything else (a select-object
    // list) the block selects without one.
    void init(OM::MethodicObject* data) override;
    // The host's collector gesture: the objects of the gesture still in the
    // interaction's list join the collector (entities that the geometry
    // stores directly stay directly selected).
    virtual void gesture(OM::tag_t entity, int code);
    using UICOMP_selection::gesture;
    void on_hijack() override;

    SC_collector* ask_sc() const { return m_collector; }
#ifdef TESSARO_STANDIN
    // Stand-in: the list the selection writes into (its selection_list attribute).
    SelectObjectList* ask_selection_list_object() const { return ask_selection_list_attribute(); }
#endif
    // The objects of the current gesture, and their entity ids.
    const std::vector<OM::tag_t>& ask_gesture_objects() const { return m_gesture; }
    std::vector<OM::tag_t> ask_last_gesture_eids() const { return m_gesture; }
    // The directly selected objects: those of the interaction's list that are no collector members.
    std::vector<OM::tag_t> ask_non_sc_selections() const;
    // Everything the selection holds: the collector's members and the direct selections.
    std::vector<OM::tag_t> ask_all_selected_eids() const;
    bool ask_is_empty() const;
    void SetInferInterpartSCSelection(bool infer) override;
    bool GetInferInterpartSCSelection() const override { return m_infer; }
    void set_collector_filter_cb(UICOMP_sc_collector_filter_cb callback, void* clientData);
    void set_secondary_visibility(bool visible);
#ifdef TESSARO_STANDIN
    bool secondary_visibility() const { return m_secondary; }
#endif
    // The point where the selection's handle (and a set number) sits; false without one.
    bool get_handle_location(double point[3]) const;
    void update_handle_location();
    void redefine_label_string(int how);
    // The interaction's options: whether it moves on to the next step by itself.
    void SetAutoProgress(bool on);
#ifdef TESSARO_STANDIN
    bool auto_progress() const { return m_autoProgress; }
#endif
    // The interaction's list made again from the collector's members.
    void create_sel_list_from_collector();
    // The list of the collector's picks the interaction shows, which the
    // selection keeps; freed (SEL_free_list_quietly), the interaction shows
    // nothing until its list is made again.
    SEL_list_s* GetCollectorList();
#ifdef TESSARO_STANDIN
    // Stand-in: its collector list was freed.
    void collector_list_freed();
#endif
    // The collector rules: a rule, the rules offered (a mask) and the kind bits.
    void SetBodyMethod(int rule, int mask, int bits);
    void set_face_method(int rule, int mask, int bits);
    void set_wireframe_method(int rule, int mask, int bits);
    // The current face (true) or curve (false) rule, and body rule.
    int AskWfOrFaceMethod(bool face) const { return face ? m_faceRule[0] : m_wireRule[0]; }
    int AskBodyMethod() const { return m_bodyRule[0]; }
#ifdef TESSARO_STANDIN
    // Stand-in: a rule as set (rule, mask, bits).
    const int* face_method() const { return m_faceRule; }
    const int* wire_method() const { return m_wireRule; }
    const int* body_method() const { return m_bodyRule; }
#endif
    // The interaction's filters: the widest one, and the one it starts with.
    const ::SEL_filter_s& max_filter() const { return m_maxFilter; }
#ifdef TESSARO_STANDIN
    const ::SEL_filter_s& init_filter() const { return m_initFilter; }
    void load_max_filter(const ::SEL_filter_s& filter) { m_maxFilter = filter; }
    void load_init_filter(const ::SEL_filter_s& filter) { m_initFilter = filter; }

    // Stand-in user action: one gesture (1 a pick, 2 a rectangle, 5 an
    // inferred pick of several) of `entities`, which the block's filter and
    // the collector's filter screen first; the picked ones come into the
    // interaction's list highlighted, the block hears the gesture, and the
    // change is delivered. False when the user could not have picked any.
    bool user_gesture_pick(int code, const std::vector<OM::tag_t>& entities);
#endif

    void cascade_destroy() override;

protected:
    UICOMP_sc_selection(int memoryType, void* owner) : UICOMP_selection(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    SC_collector* m_collector = nullptr;
    SEL_list_s* m_collectorList = nullptr;
    std::vector<OM::tag_t> m_gesture;
    bool m_infer = false;
    bool m_secondary = false;
    bool m_autoProgress = true;
    int m_faceRule[3] = {};
    int m_wireRule[3] = {};
    int m_bodyRule[3] = {};
    ::SEL_filter_s m_maxFilter;
    ::SEL_filter_s m_initFilter;
    UICOMP_sc_collector_filter_cb m_collectorFilter = nullptr;
    void* m_collectorFilterData = nullptr;
};

} // namespace Velkor

// The unjournalled "ScCollectorCollection" operation 1 (part tag, out tag)
// makes a collector of the part; the stand-in host frees it at its reset.

// Raises one of the host's object errors (kernos/OM.hxx) unless `tag` is an object of `className` or a subclass;
// `sourceUnit` names the caller in the message.
void OM_check_tag_class(Velkor::OM::tag_t tag, const char* className, const char* sourceUnit);
// A transform: whether it is a plain one, and its matrix.
bool XFORM_is_xform_dumb(Velkor::OM::tag_t xform);
void XFORM_ask_xform(Velkor::OM::tag_t xform, double matrix[12]);

// Filter edits (a disabled kind is left out of the filter).
void SEL_disable_all_types(::SEL_filter_s* filter);
void SEL_enable_all_bodies(::SEL_filter_s* filter, bool solidOnly);
// Every curve may be picked; the flag's meaning is the host's.
void SEL_enable_all_wires(::SEL_filter_s* filter, bool flag);
void SEL_enable_all_edges(::SEL_filter_s* filter);
void SEL_enable_solid_features(::SEL_filter_s* filter, int type);
void SEL_set_triple_enabled(::SEL_filter_s* filter, int type, int subtype, bool enabled);
void SEL_set_type_enabled(::SEL_filter_s* filter, int type, bool enabled);
void SEL_clear_filter(::SEL_filter_s* filter);
void SEL_load_maxFilter(Velkor::UICOMP_sc_selection* selection, const ::SEL_filter_s* filter);
void SEL_set_init_filter(Velkor::UICOMP_sc_selection* selection, const ::SEL_filter_s* filter);
// Every rule of a kind the collector offers.
int UI_SC_getAllBodyMethodMask();
int UI_SC_getAllFaceMethodMask();
int UI_SC_getAllWireMethodMask();
// The kind of entity a collector mostly holds (2 curves, 3 the (70, 36) triple, else faces).
int UI_SC_collector_ask_suggested_type(Velkor::OM::tag_t collector);

// The selection defaults of a dialog's graphics interaction: what it picks
// (all edges), a filter asked for each candidate, and what a pick does.
using SEL_filter_cb = bool (*)(Velkor::OM::tag_t object, void* clientData);
using SEL_pick_cb = int (*)(const std::vector<Velkor::OM::tag_t>& picked, void* clientData);
void SEL_set_defaults(Velkor::UICOMP* dialog, int setting, int options, SEL_filter_cb filter, SEL_pick_cb pick,
                      void* clientData);
namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in user action: picks an object in the graphics window for the
// dialog whose selection defaults are set; the filter decides only what the
// pick callback hears first (a refused object is still picked, as the host
// lets a dialog judge the pick). False without such a dialog.
bool user_picks_in_graphics(Velkor::UICOMP* dialog, Velkor::OM::tag_t object);
#endif
} // namespace blocks

// Takes an object out of a selection's interaction list; unhighlights one.
void SEL_remove_object_from_list(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t object);
void SEL_unhighlight_single(Velkor::OM::tag_t object);

// The stand-in assembly: the prototype of an occurrence (the entity itself
// for one that is none), the part a non-occurrence entity lies in.
Velkor::OM::tag_t OCC_ask_prototype(Velkor::OM::tag_t occurrence);
Velkor::OM::tag_t OBJ_ask_owning_part(Velkor::OM::tag_t entity);
// The assembly-context transform from the work occurrence to a part occurrence.
Velkor::OM::tag_t XFORM_assy_context_parms_create(Velkor::OM::tag_t workOccurrence, Velkor::OM::tag_t partOccurrence,
                                                  int option);
Velkor::OM::tag_t ASSY_ask_work_occurrence();

namespace Velkor::CamBuilder {
// Entities a geometry stores directly, not through a collector: types 15, 111, 139 and 205.
bool GEOMETRY__IsNonCollectorEntity(OM::tag_t entity);
bool GEOMETRY__IsCollectorTag(OM::tag_t tag);
// The entity id a geometry stores for a prototype entity seen through a
// transform (the prototype itself without one).
OM::tag_t GEOMETRY__AskStoredEntityId(OM::tag_t prototype, OM::tag_t transform);
// Adds an entity id to the entities a gesture selected (entity id -> 1).
void GEOMETRY__AddEntityToSelectedObjects(OM::tag_t entity, std::map<OM::tag_t, int>* selected);
} // namespace Velkor::CamBuilder

// The parameters of a feature record (a "Velkor::SURF_REG_PARMS" for a surface region).
Velkor::OM::Object* FREC_ask_parms_of_frec(Velkor::OM::tag_t record);
namespace Velkor {
extern int SURF_REG_PARMSClassId;
}

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a feature record (entity type 205) of a part,
// of a surface region or another feature.
Velkor::OM::tag_t make_feature_record(const std::string& name, bool surfaceRegion, Velkor::OM::tag_t part);
// Stand-in, until the next reset: a part occurrence (a component), a
// non-occurrence entity of a type in a part, and an occurrence of a
// prototype entity in a part occurrence.
Velkor::OM::tag_t make_component(const std::string& name);
Velkor::OM::tag_t make_part_entity(const std::string& name, int type, Velkor::OM::tag_t part);
Velkor::OM::tag_t make_entity_occurrence(const std::string& name, Velkor::OM::tag_t prototype,
                                         Velkor::OM::tag_t partOccurrence);
// The entity of a name (0: none), the name of an entity.
Velkor::OM::tag_t assembly_entity(const std::string& name);
std::string assembly_name(Velkor::OM::tag_t entity);
// Whether an object is highlighted in the graphics window now.
bool is_highlighted(Velkor::OM::tag_t object);
void set_highlighted(Velkor::OM::tag_t object, bool on);
// Stand-in: an edge of the assembly, by name.
Velkor::OM::tag_t make_edge(const std::string& name);
#endif
} // namespace blocks
