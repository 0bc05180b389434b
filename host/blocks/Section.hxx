// The host's curve sections: the section entity of the work part (the curves
// a section holds, in order), the section widget that selects its curves,
// and the section list, a titled group holding a table of section widgets.
#pragma once

#include <string>
#include <vector>

#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "register/Undo.hxx"

namespace Velkor {

class UICOMPJA_list;
class SC_loop;

// A modelling entity of the work part.
class RM_entity : public OM::TaggedObject {
public:
    // Leaves the entity out of the journal.
    void SetNoJournal();
#ifdef TESSARO_STANDIN
    bool no_journal() const { return m_noJournal; }
#endif

protected:
    RM_entity(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    bool m_noJournal = false;
};

// A section: the curves it holds and the tolerances it was made with.
class SC_section : public RM_entity {
public:
    const std::vector<OM::tag_t>& AskCurves() const { return m_curves; }
#ifdef TESSARO_STANDIN
    void SetCurves(std::vector<OM::tag_t> curves) { m_curves = std::move(curves); }
#endif
    bool IsEmpty() const { return m_curves.empty(); }
    const double* tolerances() const { return m_tolerances; }
    // The loop an output curve belongs to, and whether the section takes
    // geometry of other parts (blocks/SectionLoops.cxx).
    SC_loop* AskLoopOfOutputCurve(OM::tag_t curve);
    bool AllowsInterPart() const { return true; }
    void SetInterPart(bool interPart);
#ifdef TESSARO_STANDIN
    bool inter_part() const { return m_interPart; }
#endif

protected:
    SC_section(int memoryType, void* owner) : RM_entity(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct SC_sectionFactory;

private:
    std::vector<OM::tag_t> m_curves;
    double m_tolerances[3] = {0.0, 0.0, 0.0};
    bool m_interPart = false;
};

// A new empty section of `part`; the host deletes the sections it made at its reset.
struct SC_sectionFactory {
    static SC_section* object(OM::tag_t part, double distance, double chaining, double angle);
};

// The widget that selects a section's curves. Initialised on a section
// entity, it selects into that section; on another object, it holds that
// object as its one curve. Its numbered settings (1 before init, 13 the
// activation) and its other settings only shape what the host shows.
class UICOMP_section : public UICOMP {
protected:
    UICOMP_section(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

public:
    void init(OM::MethodicObject* data) override;
    int step_status() override;

    void SetSetting(int setting);
    void SetText(const char* text);
    void SetShowDirection(bool show);
    void CreateOnScreenHandles();
    int AskWireframeMethod() const { return m_wireframeMethod; }
    void SetWireframeMethod(int method);
    // Takes the selection settings of another section.
    void CopyProperties(const UICOMP_section* other);
    // The one-byte settings (0 to 2) and the other numbered settings the section passes on.
    bool AskByteSetting(int which) const;
    void SetByteSetting(int which, bool value);
    void SetIntSetting(int which, int value);
    void SetDoubleSetting(int which, double value);
    void SetPointerSetting(int which, void* value);
    // The section entity it selects into (null when it holds another object).
    SC_section* AskSection() const { return m_section; }
    // Lets go of its section entity.
    void DetachSection();
    bool IsEmpty() const;
    std::vector<OM::tag_t> AskCurves() const;
    // Whether the section holds the input focus, and the two focus flags a
    // dialog clears when the focus leaves it.
    bool ask_focus() const;
    void ClearFocusFlags();
    void SetCurrentValue(int value);

#ifdef TESSARO_STANDIN
    // Stand-in: the user picks `curves` (replacing what the section holds).
    void user_picks(std::vector<OM::tag_t> curves);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const std::vector<int>& settings() const { return m_settings; }
    bool shows_direction() const { return m_showDirection; }
    int handles_created() const { return m_handlesCreated; }
    const std::string& text_setting() const { return m_text; }
    int current_value() const { return m_currentValue; }
#endif

private:
    SC_section* m_section = nullptr;
    OM::tag_t m_object = 0;
    std::vector<int> m_settings;
    std::string m_text;
    bool m_showDirection = false;
    int m_handlesCreated = 0;
    int m_wireframeMethod = 0;
    bool m_bytes[3] = {false, false, false};
    bool m_focusFlags = true;
    int m_currentValue = 0;
};

namespace UI::Comp {

// A titled group over a table of section rows, initialised on a journalled
// list of section entities, which it keeps in step with its rows (also with
// those the program takes out of the table). It keeps
// an empty row last, for the user's next section.
class SectionList : public UICOMP_group {
protected:
    SectionList(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

public:
    void init(OM::MethodicObject* data) override;
    OM::UpdateResult update() override;

    void SetSetting(int setting);
    // The text a new row's name begins with.
    void SetSectionPrefix(const char* prefix);
    UICOMP_list* GetTable() const { return m_table; }
    // The sections of the rows, in order.
    std::vector<UICOMP_section*> AskSections();
    // A row for `section` at the end; its entity joins the list.
    void AddSection(UICOMP_section* section);
    // The text the list shows in the cue line while one of its rows is
    // edited, held in its status attribute (UICOMP::statusAttId).
    void SetStatusText(const char* text);
    // The list takes over the section state of one of its rows.
    void TakeSectionState(OM::Object* row);
    // The row the list holds as current (from 1; 0 none).
    int AskCurrentSection() const { return m_current; }
    // Whether `object` is one of its rows.
    bool HoldsRow(const OM::Object* object);

    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const std::vector<int>& settings() const { return m_settings; }
    UICOMPJA_list* entity_list() const { return m_entities; }
#endif

private:
    void EnsureEmptyRow();
    // The entity of a row the program takes out of the table leaves the list.
    static void RowTaken(void* list, UICOMP* row);
    void ShowRow(UICOMP_section* section);
    UICOMP_list* m_table = nullptr;
    UICOMPJA_list* m_entities = nullptr;
    std::vector<int> m_settings;
    std::string m_prefix;
    int m_current = 0;
};

extern int SectionListClassId;

} // namespace UI::Comp

extern int UICOMP_sectionClassId;

} // namespace Velkor

// "SectionCollection" 1 (part tag, chaining tolerance, distance tolerance,
// angle tolerance, out section tag) makes a new section of the part.
constexpr int SectionCollectionCreateSection = 1;

// The selection toolbar's current methods of picking curves: the wireframe
// method and the face method (stand-in: 4 and 0 unless set).
void UI_SC_ask_toolbar_method(int* wireframeMethod, int* faceMethod);
// The prototype of an occurrence (the stand-in's entities are their own prototypes).
Velkor::OM::tag_t OCC_ask_prototype_of_occ(Velkor::OM::tag_t occurrence);
// How many top objects of class `classId` refer to `object` (the stand-in:
// those the host was told refer to it).
int OM_count_referencing_top_objects(Velkor::OM::Object* object, int classId);

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in: the user picks the curves named in `text` (geometry items,
// separated by spaces; "none" clears) into a section widget. No event is delivered.
bool user_sets_section(Velkor::UICOMP* widget, const std::string& text, std::string& problem);
// The curve names a section holds, separated by spaces.
std::string section_curve_names(const Velkor::UICOMP_section* section);
// The selection toolbar's wireframe method until the next reset.
void set_toolbar_wireframe_method(int method);
// A top object refers to the object of `tag` until the next reset.
void set_referenced(Velkor::OM::tag_t tag);
#endif
} // namespace blocks
