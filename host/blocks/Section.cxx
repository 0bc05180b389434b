/*
 * Curve picks flow from the user's text through the section widget into a section entity, or into
 * a single held object when the widget has no entity, and are read back from there for each row's
 * text. The section list wraps a table of such widgets and mirrors their entities in a journalled
 * list: adding a row appends the entity, taking a row out removes it. Whenever a row changes, the
 * list rewrites the row texts and makes sure an empty row stands last. The sections made, the
 * marked references and the toolbar method share one state, which is replaced at the host's reset.
 */
#include "blocks/Section.hxx"

#include <algorithm>
#include <set>

#include "artisan/ObjectList.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Registry.hxx"
#include "machina/Bodies.hxx"
#include "machina/Geometry.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// Zero is a constant initialiser, so it is in place before the registrations below run and cannot
// overwrite the ids they store here.
int UICOMP_sectionClassId = 0;
int UI::Comp::SectionListClassId = 0;

namespace {

// Initialisers in one file run from top to bottom, so RM_entity is registered before SC_section,
// which names it as its parent. Keep that order.
const int rmEntityClass = OM::registry::add_host_class_of<RM_entity>("Velkor::RM_entity", "Velkor::OM::TaggedObject");
const int scSectionClass = OM::registry::add_host_class_of<SC_section>("Velkor::SC_section", "Velkor::RM_entity");
const int sectionWidgetClass = (UICOMP_sectionClassId = OM::registry::add_host_class_of<UICOMP_section>(
                                    "Velkor::UICOMP_section", "Velkor::UICOMP"));
const int sectionListClass = (UI::Comp::SectionListClassId = OM::registry::add_host_class_of<UI::Comp::SectionList>(
                                  "Velkor::UI::Comp::SectionList", "Velkor::UICOMP_group"));

// Sections are remembered by tag and not by pointer, so one that was deleted before the reset can
// be looked up and skipped.
struct SectionState {
    // The sections the host made, deleted at the reset while they live.
    std::vector<OM::tag_t> made;
    // A set, so marking the same object twice still counts as one reference.
    std::set<OM::tag_t> referenced;
    int wireframeMethod = 4;
};

// A local static is built on first use, so the state is ready even if another file's initialiser
// asks for it first.
SectionState& sectionState()
{
    static SectionState state;
    return state;
}

const int SectionResetHook = [] {
    standin::on_reset([] {
        SectionState state;
        // The state is swapped out before any deletion: the loop walks a private copy, and code
        // that runs during a deletion finds the fresh state. The swap also empties the references
        // and puts the toolbar method back to 4.
        std::swap(state, sectionState());
        for (OM::tag_t tag : state.made)
            if (OM::Object* section = OM_ask_object_of_tag(tag))
                OM_delete_object(section);
    });
    return 0;
}();

// "SectionCollection" 1 (part, chaining, distance, angle, &section).
const int sectionJournal = [] {
    // The journal passes chaining before distance, while the factory takes distance first, so the
    // two change places in the call. Arguments (part, 0.5, 0.01, 2.0) give a section with the
    // tolerances 0.01, 0.5, 2.0.
    scribe::set_default_handler("SectionCollection", SectionCollectionCreateSection,
                                [](std::vector<JAM::Argument>& arguments) {
                                    const OM::tag_t* part = scribe::argument<OM::tag_t>(arguments, 0);
                                    const double* chaining = scribe::argument<double>(arguments, 1);
                                    const double* distance = scribe::argument<double>(arguments, 2);
                                    const double* angle = scribe::argument<double>(arguments, 3);
                                    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 4);
                                    // Checked before the refusal is asked for and before a section
                                    // is made, so a call with a null argument returns 1 and writes
                                    // nothing.
                                    if (!part || !chaining || !distance || !angle || !out || !*out)
                                        return 1;
                                    // A refusal the host was told of: no section.
                                    if (const int refused = standin::next_answer("SectionCollection", 0))
                                        return refused;
                                    **out = OM_ask_object_tag(SC_sectionFactory::object(*part, *distance, *chaining,
                                                                                        *angle));
                                    return 0;
                                });
    return 0;
}();

// A space goes in front of each name except the first, so no curves give an empty string and A and
// B give "A B". The parentheses matter, since + binds tighter than the conditional.
std::string curve_names(const std::vector<OM::tag_t>& curves)
{
    std::string names;
    for (OM::tag_t curve : curves)
        names += (names.empty() ? "" : " ") + machina::geometry_item_name(curve);
    return names;
}

} // namespace

void RM_entity::SetNoJournal()
{
    standin::record("RM_entity::SetNoJournal", standin::args(this));
    m_noJournal = true;
}

SC_section* SC_sectionFactory::object(OM::tag_t part, double distance, double chaining, double angle)
{
    auto* section = static_cast<SC_section*>(OM::registry::create(scSectionClass, 1, nullptr));
    // Stored as distance, chaining, angle; readers of tolerances() rely on this order.
    section->m_tolerances[0] = distance;
    section->m_tolerances[1] = chaining;
    section->m_tolerances[2] = angle;
    // The section is created without an owner, so this entry is what lets the reset delete it.
    sectionState().made.push_back(OM_ask_object_tag(section));
    standin::record("SC_sectionFactory::object", standin::args(part, distance, chaining, angle),
                    standin::describe(section));
    return section;
}

// ---- the section widget -------------------------------------------------------

void UICOMP_section::init(OM::MethodicObject* data)
{
    UICOMP::init(data);
    // At most one of the two is set: a section entity goes into m_section and leaves m_object 0,
    // another object leaves m_section null and is kept by tag, and null data clears both.
    m_section = dynamic_cast<SC_section*>(static_cast<OM::Object*>(data));
    m_object = data && !m_section ? OM_ask_object_tag(data) : 0;
}

int UICOMP_section::step_status() { return IsEmpty() ? 0 : 2; }

void UICOMP_section::SetSetting(int setting)
{
    standin::record("UICOMP_section::SetSetting", standin::args(this, setting));
    // Settings accumulate instead of replacing each other: 1 and then 13 leaves {1, 13}, in call
    // order.
    m_settings.push_back(setting);
}

void UICOMP_section::SetText(const char* text)
{
    standin::record("UICOMP_section::SetText", standin::args(this, text));
    // A null text is stored as empty, because a std::string must not be assigned a null pointer.
    m_text = text ? text : "";
}

void UICOMP_section::SetShowDirection(bool show)
{
    standin::record("UICOMP_section::SetShowDirection", standin::args(this, show));
    m_showDirection = show;
}

void UICOMP_section::CreateOnScreenHandles()
{
    standin::record("UICOMP_section::CreateOnScreenHandles", standin::args(this));
    ++m_handlesCreated;
}

void UICOMP_section::SetWireframeMethod(int method)
{
    standin::record("UICOMP_section::SetWireframeMethod", standin::args(this, method));
    m_wireframeMethod = method;
}

// Copies the wireframe method and the text only; the section, its curves and the numbered settings
// stay as they are. A null source is recorded but changes nothing.
void UICOMP_section::CopyProperties(const UICOMP_section* other)
{
    standin::record("UICOMP_section::CopyProperties", standin::args(this, other));
    if (!other)
        return;
    m_wireframeMethod = other->m_wireframeMethod;
    m_text = other->m_text;
}

// The range test comes first, so an index outside 0 to 2 answers false without reading the array.
bool UICOMP_section::AskByteSetting(int which) const { return which >= 0 && which < 3 && m_bytes[which]; }

void UICOMP_section::SetByteSetting(int which, bool value)
{
    standin::record("UICOMP_section::SetByteSetting", standin::args(this, which, value));
    if (which >= 0 && which < 3)
        m_bytes[which] = value;
}

// This setter and the double and pointer ones below leave their value in the record only; the
// widget keeps none of it.
void UICOMP_section::SetIntSetting(int which, int value)
{
    standin::record("UICOMP_section::SetIntSetting", standin::args(this, which, value));
}

void UICOMP_section::SetDoubleSetting(int which, double value)
{
    standin::record("UICOMP_section::SetDoubleSetting", standin::args(this, which, value));
}

void UICOMP_section::SetPointerSetting(int which, void* value)
{
    // Records whether a pointer was given and not its address, which could differ from run to run.
    standin::record("UICOMP_section::SetPointerSetting", standin::args(this, which, value != nullptr));
}

// Only the pointer is dropped; the entity lives on with its curves. As init left m_object at 0 for
// a section, the widget then reads as empty until the next pick.
void UICOMP_section::DetachSection()
{
    standin::record("UICOMP_section::DetachSection", standin::args(this, m_section));
    m_section = nullptr;
}

bool UICOMP_section::IsEmpty() const { return AskCurves().empty(); }

std::vector<OM::tag_t> UICOMP_section::AskCurves() const
{
    // The widget does not own the section, which may be deleted while the widget still points to
    // it, for instance at the reset. The liveness test must precede any use of the pointer; a dead
    // section falls through to m_object.
    if (m_section && OM::registry::is_live(m_section))
        return m_section->AskCurves();
    return m_object ? std::vector<OM::tag_t>{m_object} : std::vector<OM::tag_t>{};
}

bool UICOMP_section::ask_focus() const { return UIFW::FindInFocus(const_cast<UICOMP_section*>(this)) != nullptr; }

void UICOMP_section::ClearFocusFlags()
{
    standin::record("UICOMP_section::ClearFocusFlags", standin::args(this));
    m_focusFlags = false;
}

void UICOMP_section::SetCurrentValue(int value)
{
    standin::record("UICOMP_section::SetCurrentValue", standin::args(this, value));
    m_currentValue = value;
}

// A live section takes the whole list, while a widget without one keeps just the first curve:
// picking A, B and C leaves three curves in a section but only A here. An empty list clears
// either.
void UICOMP_section::user_picks(std::vector<OM::tag_t> curves)
{
    if (m_section && OM::registry::is_live(m_section))
        m_section->SetCurves(std::move(curves));
    else
        m_object = curves.empty() ? 0 : curves.front();
}

// ---- the section list ---------------------------------------------------------

namespace UI::Comp {

SectionList::SectionList(int memoryType, void* owner) : UICOMP_group(memoryType, owner) {}

void SectionList::init(OM::MethodicObject* data)
{
    UICOMP_group::init(data);
    // The table is made on the first init only and kept by later ones.
    if (!m_table) {
        m_table = UICOMP_listFactory::Create(nullptr, this, ask_label(), 1, nullptr, nullptr, nullptr);
        // The hook hands this list back to RowTaken as its first argument, which is how a static
        // function reaches the members.
        m_table->set_row_taken_hook(&SectionList::RowTaken, this);
        // cascade_destroy deletes the table only while this ownership holds.
        OM::detail::RegistryAccess::SetOwner(*m_table, this);
        UICOMP* members[] = {m_table};
        set_members(1, members);
    }
    // Null when the data is no such list: the loop is then skipped, and rows added later are shown
    // without being entered anywhere.
    m_entities = dynamic_cast<UICOMPJA_list*>(static_cast<OM::Object*>(data));
    for (int i = 0; m_entities && i < m_entities->Size(); ++i) {
        auto* section = dynamic_cast<SC_section*>(OM_ask_object_of_tag(m_entities->At(i)));
        if (!section)
            continue;
        auto* row = static_cast<UICOMP_section*>(OM::registry::create(sectionWidgetClass, 1, nullptr));
        row->init(section);
        row->post_init();
        // ShowRow and not AddSection, since the entity is already in the list.
        ShowRow(row);
    }
    EnsureEmptyRow();
}

OM::UpdateResult SectionList::update()
{
    int changed = -1;
    // The index of the changed row is not used: one change rewrites the text of every section row.
    if (m_table && m_table->find_updated(&changed)) {
        for (int place = 0; place < m_table->place_count(); ++place)
            if (auto* row = dynamic_cast<UICOMP_section*>(m_table->place_component(place))) {
                // A row labelled "S1" holding A and B reads "S1: A B", and just "S1" while it is
                // empty.
                const std::string text = std::string(row->ask_label()) +
                                         (row->IsEmpty() ? "" : ": " + blocks::section_curve_names(row));
                const char* texts[] = {text.c_str()};
                m_table->set_row_texts(place, texts);
            }
        // The change may have filled the last row, so a new empty one may be due.
        EnsureEmptyRow();
    }
    return OM::UpdateNotHandled;
}

void SectionList::SetSetting(int setting)
{
    standin::record("SectionList::SetSetting", standin::args(this, setting));
    m_settings.push_back(setting);
}

// The rows the list named itself take the prefix.
void SectionList::SetSectionPrefix(const char* prefix)
{
    standin::record("SectionList::SetSectionPrefix", standin::args(this, prefix));
    // The old prefix is needed below to tell the names the list gave from names set elsewhere.
    const std::string before = m_prefix;
    m_prefix = prefix ? prefix : "";
    for (int place = 0, number = 1; m_table && place < m_table->place_count(); ++place) {
        auto* row = dynamic_cast<UICOMP_section*>(m_table->place_component(place));
        if (!row)
            continue;
        // Only a label equal to the old prefix plus the row's number is replaced. Going from "S"
        // to "Loop ", the rows S1, Rim, S3 become Loop 1, Rim, Loop 3.
        if (row->ask_label() == before + std::to_string(number)) {
            const std::string name = m_prefix + std::to_string(number);
            row->set_label(name.c_str());
            const std::string text = name + (row->IsEmpty() ? "" : ": " + blocks::section_curve_names(row));
            const char* texts[] = {text.c_str()};
            m_table->set_row_texts(place, texts);
        }
        // Counts each section row, renamed or not, so the numbers follow the row order.
        ++number;
    }
}

std::vector<UICOMP_section*> SectionList::AskSections()
{
    std::vector<UICOMP_section*> sections;
    for (int place = 0; m_table && place < m_table->place_count(); ++place)
        if (auto* row = dynamic_cast<UICOMP_section*>(m_table->place_component(place)))
            sections.push_back(row);
    return sections;
}

void SectionList::AddSection(UICOMP_section* section)
{
    standin::record("SectionList::AddSection", standin::args(this, section));
    if (!section || !m_table)
        return;
    // A widget on another object has no entity; it gets its row but no list entry.
    SC_section* entity = section->AskSection();
    if (entity && m_entities) {
        const auto& tags = m_entities->tags();
        // An entity already listed is not appended again, so adding its row leaves the list free
        // of a duplicate.
        if (std::find(tags.begin(), tags.end(), OM_ask_object_tag(entity)) == tags.end())
            m_entities->Append(OM_ask_object_tag(entity));
    }
    ShowRow(section);
}

void SectionList::RowTaken(void* list, UICOMP* row)
{
    auto* self = static_cast<SectionList*>(list);
    auto* section = dynamic_cast<UICOMP_section*>(row);
    SC_section* entity = section ? section->AskSection() : nullptr;
    // The row the list held as current may be gone.
    self->m_current = 0;
    if (!entity || !self->m_entities)
        return;
    const auto& tags = self->m_entities->tags();
    auto found = std::find(tags.begin(), tags.end(), OM_ask_object_tag(entity));
    // Takes out the tag only; the section entity is not deleted here.
    if (found != tags.end())
        static_cast<void>(self->m_entities->Remove(static_cast<int>(found - tags.begin())));
}

void SectionList::SetStatusText(const char* text)
{
    standin::record("SectionList::SetStatusText", standin::args(this, text));
    OM::registry::set_string(this, statusAttId, text);
}

void SectionList::TakeSectionState(OM::Object* row)
{
    standin::record("SectionList::TakeSectionState", standin::args(this, row));
    // Places count from 0 and m_current from 1, so the row at place 2 is stored as 3. A null row
    // or one outside the table leaves the current row unchanged.
    const int place = m_table && row ? m_table->find_index(static_cast<UICOMP*>(row)) : -1;
    if (place >= 0)
        m_current = place + 1;
}

bool SectionList::HoldsRow(const OM::Object* object)
{
    return m_table && object && m_table->find_index(static_cast<const UICOMP*>(object)) >= 0;
}

void SectionList::cascade_destroy()
{
    UICOMP_list* table = m_table;
    // Cleared before the deletion, so a call that reaches the list during teardown finds no table.
    m_table = nullptr;
    OM::registry::DestroyParts parts;
    parts.run([&] {
        // The liveness test must come before GetOwner, which would otherwise be called on a
        // deleted table. A table that now has another owner is left to it.
        if (table && OM::registry::is_live(table) && table->GetOwner() == this)
            OM_delete_object(table);
    });
    parts.run([&] { UICOMP_group::cascade_destroy(); });
    parts.pass_on();
}

// The user's next section goes into an empty row at the end.
void SectionList::EnsureEmptyRow()
{
    std::vector<UICOMP_section*> sections = AskSections();
    // Only the last row counts: an empty row followed by a filled one still brings a new row.
    if (!m_table || (!sections.empty() && sections.back()->IsEmpty()))
        return;
    SC_section* entity = SC_sectionFactory::object(0, 0.0, 0.0, 0.0);
    auto* row = static_cast<UICOMP_section*>(OM::registry::create(sectionWidgetClass, 1, nullptr));
    row->init(entity);
    row->post_init();
    // Goes through AddSection so that the empty row's entity joins the journalled list too.
    // Neither AddSection nor ShowRow calls back here, so exactly one row is added.
    AddSection(row);
}

void SectionList::ShowRow(UICOMP_section* section)
{
    if (!*section->ask_label()) {
        // The row is not in the table yet, hence the + 1: with two rows and the prefix "S" it
        // becomes S3. A row that already has a label keeps it.
        const std::string name = m_prefix + std::to_string(AskSections().size() + 1);
        section->set_label(name.c_str());
    }
    const std::string text = std::string(section->ask_label()) +
                             (section->IsEmpty() ? "" : ": " + blocks::section_curve_names(section));
    const char* texts[] = {text.c_str()};
    UICOMP* components[] = {section};
    // Needs a table: init makes it before showing rows, and AddSection returns early without one.
    m_table->append(1, texts, components);
}

} // namespace UI::Comp

} // namespace Velkor

void UI_SC_ask_toolbar_method(int* wireframeMethod, int* faceMethod)
{
    // Either pointer may be null when the caller wants only the other method.
    if (wireframeMethod)
        *wireframeMethod = Velkor::sectionState().wireframeMethod;
    if (faceMethod)
        *faceMethod = 0;
    standin::record("UI_SC_ask_toolbar_method", {}, std::to_string(Velkor::sectionState().wireframeMethod));
}

Velkor::OM::tag_t OCC_ask_prototype_of_occ(Velkor::OM::tag_t occurrence)
{
    const Velkor::OM::tag_t prototype = machina::prototype_of(occurrence);
    standin::record("OCC_ask_prototype_of_occ", standin::args(occurrence), standin::args(prototype));
    return prototype;
}

int OM_count_referencing_top_objects(Velkor::OM::Object* object, int classId)
{
    // The answer is 1 for a marked object and 0 for an unmarked or null one; classId only goes
    // into the record.
    const int count = object && Velkor::sectionState().referenced.count(OM_ask_object_tag(object)) ? 1 : 0;
    standin::record("OM_count_referencing_top_objects", standin::args(object, classId), std::to_string(count));
    return count;
}

namespace blocks {

bool user_sets_section(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    auto* section = dynamic_cast<Velkor::UICOMP_section*>(widget);
    if (!section) {
        problem = "it is not a section";
        return false;
    }
    std::vector<Velkor::OM::tag_t> curves;
    std::size_t at = 0;
    while (at < text.size()) {
        // The minimum turns "not found" into the text's length; otherwise the end + 1 below would
        // wrap to 0 and the loop would start over.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        // Skips the empty pieces that repeated spaces leave: "a  b" yields a at 0, nothing at 2
        // and b at 3.
        if (end > at)
            curves.push_back(machina::geometry_item(text.substr(at, end - at)));
        at = end + 1;
    }
    // Only the whole text "none" clears; in "none a" it is read as a curve name. Blank text is
    // refused, and the widget keeps its curves.
    if (text == "none")
        curves.clear();
    else if (curves.empty()) {
        problem = "it takes curve names, or none";
        return false;
    }
    section->user_picks(std::move(curves));
    return true;
}

std::string section_curve_names(const Velkor::UICOMP_section* section)
{
    return section ? Velkor::curve_names(section->AskCurves()) : std::string();
}

void set_toolbar_wireframe_method(int method) { Velkor::sectionState().wireframeMethod = method; }

void set_referenced(Velkor::OM::tag_t tag) { Velkor::sectionState().referenced.insert(tag); }

} // namespace blocks
