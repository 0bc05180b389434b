/*
 * Runs one row of a threaded boss list: it keeps the size menu, the thread dimension fields and
 * the row's set in step, and spreads a changed size or length to the other selected rows. Setup
 * first stores the size names in the geometry builder, then copies them to the menu, then selects
 * the set's size, and each step relies on the one before. After that, update() takes one field
 * event per call, writes through the set, and for a size looks up the remaining dimensions in the
 * host's thread table. The set, the geometry builder and most widgets may be null, so the methods
 * test them before use. The source of the thread data decides which fields show and which accept
 * input.
 */
#include "geometry/CamUI_ThreadedBossPosition.hxx"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "artisan/HoleBoss.hxx"
#include "artisan/InferredDouble.hxx"
#include "blocks/List.hxx"
#include "blocks/ThreadCallout.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "geometry/CamUI_ThreadedHolePosition.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

namespace HPJ = HolePositionJournal;
// ThreadFormName tests for this value before it compares the form with the length of the builder's
// list, so a user defined form is not turned into entry 0.
constexpr int UserDefinedBossForm = 17;
constexpr int CalloutLookupMode = 6;

// Handed to PropagateField as the way to reach the length in a row's set. The row must have a set,
// because the result of GetSet is dereferenced directly.
CB::InferredDouble* BossLengthOf(BasePosition* row) { return row->GetSet()->GetLengthInferred(); }

// A fresh host thread record holding a size callout and a form name; freed
// with its buffers when it goes.
class BossThreadRecord {
public:
    // The memory starts out raw, so the host initializes the record before the buffers are
    // attached. The texts and the lookup mode go in last, after both host calls, so neither call
    // can overwrite them. CopyFittedText is given the buffer size as its limit.
    BossThreadRecord(const std::string& callout, const std::string& form)
        : m_record(static_cast<Velkor::THD_thread_s*>(SM_alloc(sizeof(Velkor::THD_thread_s))))
    {
        Velkor::THD_initialize_symb_thd_parameters(m_record);
        m_record->callout = static_cast<char*>(SM_alloc(Velkor::THD_BufferSize));
        m_record->form = static_cast<char*>(SM_alloc(Velkor::THD_BufferSize));
        m_record->count = 0;
        m_record->flags = 0;
        Velkor::THD__format_data(m_record);
        CopyFittedText(m_record->callout, Velkor::THD_BufferSize, callout.c_str());
        CopyFittedText(m_record->form, Velkor::THD_BufferSize, form.c_str());
        m_record->lookup_mode = CalloutLookupMode;
    }
    // The buffers go first because their addresses are read from the record, which must still
    // exist at that point.
    ~BossThreadRecord()
    {
        SM_free(m_record->callout);
        SM_free(m_record->form);
        SM_free(m_record);
    }
    // A copy would share the raw pointer, and the record would then be freed twice.
    BossThreadRecord(const BossThreadRecord&) = delete;
    BossThreadRecord& operator=(const BossThreadRecord&) = delete;

    // The pointer is borrowed and ends with this object. Host calls write their results into the
    // same record, which is why it is not const.
    Velkor::THD_thread_s* get() const { return m_record; }

private:
    Velkor::THD_thread_s* m_record;
};

// The pointers refer to the characters inside `texts`, so the strings must stay alive and
// unchanged until set_choices returns.
void SetBossChoices(Velkor::UICOMP_enum* choices, const std::vector<std::string>& texts)
{
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    choices->set_choices(static_cast<int>(pointers.size()), pointers.data());
}

void ShowBossField(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

void SensitiveBossField(Velkor::UICOMP* widget, bool sensitive)
{
    if (widget)
        widget->set_sensitivity(sensitive);
}

// The threaded boss rows selected with `row` (just the row outside a list block).
std::vector<ThreadedBossPosition*> SelectedBossRows(ThreadedBossPosition* row, Velkor::UICOMP_list* block)
{
    std::vector<ThreadedBossPosition*> rows;
    if (!block) {
        rows.push_back(row);
        return rows;
    }
    // Selected components of other types drop out here. The result can therefore be empty, and it
    // holds `row` only if `row` is itself selected.
    for (Velkor::UICOMP* component : block->ask_selected_rows())
        if (auto* threaded = dynamic_cast<ThreadedBossPosition*>(component))
            rows.push_back(threaded);
    return rows;
}

} // namespace

void InitCreateThreadedBossSeed(ThreadedBossPosition* row, Velkor::CamBuilder::HoleBossGeom* geometry)
{
    row->InitCreateOnGeometry(geometry);
}

// The builder is tested first, so neither its type nor the source is asked for without one.
bool ThreadedBossPosition::IsThreadedBossFromTable() const
{
    return m_holeBossGeometryBuilder && m_holeBossGeometryBuilder->GetType() == CB::HoleBossKind::ThreadedBoss &&
           Source() == CB::FormPitchSource::FromTable;
}

std::string ThreadedBossPosition::ThreadFormName() const
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!builder)
        return {};
    const int form = builder->GetForm();
    if (form == UserDefinedBossForm)
        return builder->GetFormUserDefined();
    // A form at or beyond the end of the list falls back to the first entry: with 5 forms, 4 is
    // kept and 5 becomes 0.
    return builder->GetNthBossForm(form < builder->GetNumBossForm() ? form : 0);
}

void ThreadedBossPosition::FillBossSizeTable()
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!builder)
        return;
    // The single "None" entry is stored before anything can return early, so a builder always
    // leaves here with at least one size.
    builder->SetNumBossSize(1);
    builder->SetNthBossSize(0, "None");
    if (!IsThreadedBossFromTable())
        return;
    const BossThreadRecord record("", ThreadFormName());
    char** names = nullptr;
    int count = 0;
    // Unanswered, no names: the sizes stay "None".
    static_cast<void>(Velkor::THD__get_names(record.get(), &names, &count));
    // Only a positive count replaces "None": with 3 names the table is resized to 3 and entries 0
    // to 2 are overwritten.
    if (count > 0) {
        builder->SetNumBossSize(count);
        for (int i = 0; i < count; ++i)
            builder->SetNthBossSize(i, names[i]);
    }
    // The names and the array come from the host and are released here, each name before the array
    // that holds its address.
    for (int i = 0; i < count; ++i)
        SM_free(names[i]);
    SM_free(names);
}

// Copies the sizes that FillBossSizeTable stored, so that must have run first for a table source.
// A model source offers just the size held by the set, and other sources leave the menu as it was.
void ThreadedBossPosition::FillSizeChoices()
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!builder || builder->GetType() != CB::HoleBossKind::ThreadedBoss || !m_sizeOptions)
        return;
    if (Source() == CB::FormPitchSource::FromTable) {
        std::vector<std::string> sizes;
        for (int i = 0; i < builder->GetNumBossSize(); ++i)
            sizes.emplace_back(builder->GetNthBossSize(i));
        SetBossChoices(m_sizeOptions, sizes);
    } else if (Source() == CB::FormPitchSource::FromModel && m_compBuilder) {
        SetBossChoices(m_sizeOptions, {m_compBuilder->GetSize()});
    }
}

// The lookup key is the text the size menu shows now, so a caller must put the new size in the
// menu first. If the lookup fails, the set and the fields keep their values.
void ThreadedBossPosition::UpdateFromThreadTable()
{
    if (!IsThreadedBossFromTable())
        return;
    const BossThreadRecord record(GetSelectedChoiceText(m_sizeOptions), ThreadFormName());
    if (Velkor::THD_get_callout_from_table(record.get()) != 0)
        return;
    const Velkor::THD_thread_s& found = *record.get();
    // A set takes all four dimensions at once. Without one, only the pitch is stored, in the
    // geometry builder.
    if (m_compBuilder)
        m_compBuilder->SetThreadValues(found.pitch, found.diameter, found.major_diameter, found.minor_diameter);
    else
        m_holeBossGeometryBuilder->SetPitch(found.pitch);
    if (m_majorDiameter)
        m_majorDiameter->set_value(found.major_diameter);
    if (m_minorDiameter)
        m_minorDiameter->set_value(found.minor_diameter);
    if (m_diameter)
        m_diameter->SetValue(found.diameter);
}

void ThreadedBossPosition::ApplySizeToSelectedRows(Velkor::UICOMP_list* list, const char* size)
{
    // A null size becomes an empty text, and the one copy serves every row in the loop.
    const std::string name = size ? size : "";
    int firstRefusal = 0;
    for (ThreadedBossPosition* row : SelectedBossRows(this, list)) {
        CB::HoleBossSet* set = row->GetSet();
        // The source tested is that of the row being edited, not of the row in the loop, so it
        // lets through all rows that have a set or none.
        if (!set || Source() != CB::FormPitchSource::FromTable)
            continue;
        const int refused = WriteSetSize(set, name);
        // Keeps the first nonzero code while the loop goes on: results 0, 5, 7 leave 5. One
        // refusal does not stop the remaining rows, and the report follows once after the loop.
        firstRefusal = firstRefusal ? firstRefusal : refused;
        // A refusing row shows the size its set kept and reports no change.
        if (row->m_sizeOptions)
            row->m_sizeOptions->set_value(m_holeBossGeometryBuilder->GetBossSizeIndex(refused ? set->GetSize() : name.c_str()));
        if (refused)
            continue;
        // Must follow the menu update above, because the table lookup reads the row's menu.
        row->UpdateFromThreadTable();
        row->SetEvent(PositionEvent::Size);
    }
    ReportFirstRefusal(this, firstRefusal);
}

void ThreadedBossPosition::ApplyToSelectedRows(PositionLockDouble* field)
{
    // The null test matters when the row has no length field: a null `field` would then equal
    // m_length and be propagated as a length. It goes to the base class instead.
    if (field && field == m_length)
        PropagateField(field, &BossLengthOf);
    else
        BasePosition::ApplyToSelectedRows(field);
}

void ThreadedBossPosition::ApplyLengthToSelectedRows(BasePosition* row, Velkor::UICOMP_list* list, double value)
{
    if (Source() != CB::FormPitchSource::FromModel || !list)
        return;
    int firstRefusal = 0;
    // Accepts null, which the casts below yield for components of other types. On refusal the
    // field returns to the length the set still holds: if 12 is refused and the set has 8, the row
    // shows 8.
    auto write = [value, &firstRefusal](BasePosition* target) {
        auto* threaded = dynamic_cast<ThreadedBossPosition*>(target);
        CB::HoleBossSet* set = target ? target->GetSet() : nullptr;
        if (!set || !threaded)
            return;
        const int refused = WriteSetLength(set, value);
        firstRefusal = firstRefusal ? firstRefusal : refused;
        if (threaded->m_length)
            threaded->m_length->SetValue(refused ? set->GetThreadLength() : value);
    };
    const std::vector<Velkor::UICOMP*> selected = list->ask_selected_rows();
    // When this row is the whole selection, the value goes to the `row` passed in. Otherwise each
    // selected component is written in turn.
    if (selected.size() == 1 && selected[0] == this) {
        write(row);
    } else {
        for (Velkor::UICOMP* component : selected)
            write(dynamic_cast<BasePosition*>(component));
    }
    ReportFirstRefusal(this, firstRefusal);
}

// The base class runs first so that the settings made here have the last word. Without a builder,
// source 0 applies, which shows the plain diameter, height and length.
void ThreadedBossPosition::UpdateVisibility()
{
    BasePosition::UpdateVisibility();
    const int source = m_holeBossGeometryBuilder ? Source() : 0;
    SetVisibilityForSource(source);
    SetSensitivityForSource(source);
}

// In each table row exactly one field of every locked and plain pair is shown, so the two never
// appear together. Source 1, for example, shows the size, the locked diameter, the locked height
// and the plain length.
void ThreadedBossPosition::SetVisibilityForSource(int source)
{
    // Size, diameter locked and plain, height locked and plain, length locked
    // and plain, for sources 0 to 3; a boss has no depth limit.
    static constexpr bool shown[4][7] = {
        {false, false, true, false, true, false, true},
        {true, true, false, true, false, false, true},
        {false, false, true, false, true, false, true},
        {true, true, false, true, false, true, false},
    };
    // Guards the table index: a source outside 0 to 3 hides all seven widgets, since `known` is
    // tested before the table is read.
    const bool known = source >= 0 && source < 4;
    // The order here must match the columns of the table above; a new field needs a place in both
    // and a larger loop limit.
    Velkor::UICOMP* widgets[] = {m_sizeOptions, m_diameter, m_diameterValue, m_depth, m_depthValue, m_length, m_lengthValue};
    for (int i = 0; i < 7; ++i)
        ShowBossField(widgets[i], known && shown[source][i]);
    ShowBossField(m_depthLimit, false);
}

void ThreadedBossPosition::SetSensitivityForSource(int source)
{
    const bool hasEntities = m_compBuilder && !m_compBuilder->GetEntities().empty();
    // With entities on the set, each field works out its own sensitivity. Without them, both of
    // its parts are switched off.
    auto recompute = [hasEntities](std::initializer_list<PositionLockDouble*> fields) {
        for (PositionLockDouble* field : fields) {
            if (!field)
                continue;
            if (hasEntities)
                field->UpdateSensitivity();
            else
                field->SetFieldSensitivity(false, false);
        }
    };
    if (source == CB::FormPitchSource::FromTable) {
        if (m_diameter)
            m_diameter->SetFromTableAndNonCustom(true);
        SensitiveBossField(m_sizeOptions, true);
        SensitiveBossField(m_majorDiameter, false);
        SensitiveBossField(m_minorDiameter, false);
        recompute({m_depth, m_diameter});
        return;
    }
    // Cleared for every source other than the table, so a row whose source changes does not carry
    // the flag along.
    if (m_diameter)
        m_diameter->SetFromTableAndNonCustom(false);
    // Specified values open both parts of height and diameter whether or not there are entities. A
    // tool source touches only the major and minor diameters.
    if (source == CB::FormPitchSource::Specify) {
        SensitiveBossField(m_majorDiameter, true);
        SensitiveBossField(m_minorDiameter, true);
        for (PositionLockDouble* field : {m_depth, m_diameter})
            if (field)
                field->SetFieldSensitivity(true, true);
    } else if (source == CB::FormPitchSource::FromTool) {
        SensitiveBossField(m_majorDiameter, true);
        SensitiveBossField(m_minorDiameter, true);
    } else if (source == CB::FormPitchSource::FromModel) {
        SensitiveBossField(m_sizeOptions, false);
        SensitiveBossField(m_majorDiameter, false);
        SensitiveBossField(m_minorDiameter, false);
        recompute({m_depth, m_diameter, m_length});
    }
}

void ThreadedBossPosition::set_default_configuration()
{
    BasePosition::set_default_configuration();
    // Has to come before FillSizeChoices below, which reads the names stored by this call.
    FillBossSizeTable();
    const struct {
        Velkor::UICOMP_double* widget;
        const char* label;
        const char* property;
    } plain[] = {{m_diameterValue, "Diameter", "diameter"},
                 {m_depthValue, "Height", "height"},
                 {m_majorDiameter, "Major Diameter", "major_diameter"},
                 {m_minorDiameter, "Minor Diameter", "minor_diameter"},
                 {m_lengthValue, "Length", "length"}};
    // Handles the first two entries of `plain`, diameter and height. The second loop takes entries
    // 2 to 4 after the size menu is set, so the loop limits depend on the order of that table.
    for (int i = 0; i < 2; ++i) {
        if (!plain[i].widget)
            continue;
        plain[i].widget->set_label(nat110(plain[i].label));
        if (m_compBuilder)
            BindShowingHeld(plain[i].widget, m_compBuilder, plain[i].property);
    }
    if (m_depth)
        m_depth->SetLabel(nat110("Height"));
    if (m_sizeOptions) {
        const char* none[] = {"None"};
        // A placeholder that remains if FillSizeChoices has nothing to offer. on_hijack looks for
        // this same text to decide whether the menu still needs filling.
        m_sizeOptions->set_choices(1, none);
        m_sizeOptions->set_label(nat110("Size"));
    }
    FillSizeChoices();
    // The index is set only after the choices are in place, since it refers to them.
    if (m_compBuilder && m_sizeOptions)
        m_sizeOptions->set_value(m_compBuilder->GetSizeIndex());
    for (int i = 2; i < 5; ++i) {
        if (!plain[i].widget)
            continue;
        plain[i].widget->set_label(nat110(plain[i].label));
        if (m_compBuilder)
            BindShowingHeld(plain[i].widget, m_compBuilder, plain[i].property);
    }
    if (m_length) {
        m_length->SetLabel(nat110("Length"));
        if (m_compBuilder)
            m_length->SetBuilder(m_compBuilder->GetLengthInferred());
    }
    if (m_threadDimGroup) {
        m_threadDimGroup->set_label(nat110("Thread Dimensions"));
        Velkor::UICOMP* members[] = {m_sizeOptions, m_majorDiameter, m_minorDiameter, m_lengthValue, m_length};
        m_threadDimGroup->set_members(5, members);
    }
    // The starting value that update() hands to RefuseThreadLength as the previous length, before
    // any edit has been made.
    m_lastLength = m_compBuilder ? m_compBuilder->GetThreadLength() : 0.0;
}

// A length of 0 or below is refused: the row shows the previous one again,
// so that the set never keeps a thread without length.
Velkor::OM::UpdateResult ThreadedBossPosition::update()
{
    bool handled = true;
    // The branches exclude each other, so one call handles one field, and a size event comes
    // before the rest.
    if (m_sizeOptions && m_sizeOptions->ask_event()) {
        SetEvent(PositionEvent::Size);
        if (m_compBuilder)
            ApplySizeToSelectedRows(ListBlock(), GetSelectedChoiceText(m_sizeOptions).c_str());
    } else if (m_length && m_length->ask_event()) {
        // Only a typed length is checked: switching the lock takes whatever the lock gives.
        const int code = m_length->GetEvent();
        const bool refused =
            code != HPJ::FieldLockChanged && RefuseThreadLength(m_length, m_lengthValue, true, m_lastLength);
        SetEvent(PositionEvent::Length);
        // A refused length still raises the Length event but is not spread: typing -2 leaves the
        // other selected rows alone. Event codes other than a typed value or a lock change are not
        // spread either.
        if (m_compBuilder && !refused && (code == HPJ::FieldValueTyped || code == HPJ::FieldLockChanged))
            ApplyToSelectedRows(m_length);
        // Resets the code once it has been handled, so that a later pass does not act on it again.
        m_length->SetEvent(0);
    } else if (m_lengthValue && m_lengthValue->ask_event()) {
        // The plain length goes through the same check, but is not passed on to other selected
        // rows from here.
        RefuseThreadLength(m_length, m_lengthValue, false, m_lastLength);
        SetEvent(PositionEvent::Length);
    } else if (m_majorDiameter && m_majorDiameter->ask_event()) {
        SetEvent(PositionEvent::MajorDiameter);
    } else if (m_minorDiameter && m_minorDiameter->ask_event()) {
        // The table update that a size change makes comes back here once.
        if (m_event == PositionEvent::Size)
            return Velkor::OM::UpdateHandled;
        SetEvent(PositionEvent::MinorDiameter);
    } else {
        handled = false;
    }
    // Called on its own line, not inside the return expression, so that a handled event cannot
    // skip the base class through short-circuiting.
    const bool baseHandled = BasePosition::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Refreshes rows with a model source only: the length field is attached again to the set's current
// length object and the size is selected anew.
void ThreadedBossPosition::on_hijack()
{
    BasePosition::on_hijack();
    if (!m_compBuilder || !IsThreaded() || Source() != CB::FormPitchSource::FromModel)
        return;
    if (m_length)
        m_length->SetBuilder(m_compBuilder->GetLengthInferred());
    // The empty test guards the access to the first choice. A menu that already holds a real size
    // is not refilled.
    if (m_sizeOptions && (m_sizeOptions->ask_choices().empty() || m_sizeOptions->ask_choices()[0] == "None"))
        FillSizeChoices();
    if (m_sizeOptions)
        m_sizeOptions->set_value(m_compBuilder->GetSizeIndex());
}

} // namespace Velkor::CamUI
