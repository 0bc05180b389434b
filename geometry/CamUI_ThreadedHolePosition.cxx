/*
 * Runs one row of threaded hole data: it fills the standard, size and radial engage choices, looks
 * the dimensions up in the thread table and writes edits to the hole sets of the selected rows.
 * The choices form a chain, as sizes depend on the standard, engages on standard and size, and the
 * dimensions on all three, so they are refilled in that order. Writes go to the host first; when
 * it refuses, the widget goes back to what the set holds and the first refusal is reported. The
 * builder's size and engage tables are shared by its rows and rewritten by whichever row fills
 * them. The form-and-pitch source decides which fields are shown, editable and written.
 */
#include "geometry/CamUI_ThreadedHolePosition.hxx"

#include <cmath>
#include <string>
#include <vector>

#include "artisan/HoleBoss.hxx"
#include "artisan/InferredDouble.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "kernos/System.hxx"
#include "vellum/Part.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

namespace HPJ = HolePositionJournal;
constexpr int UserDefinedThreadForm = 17;

// A standard's unit code and a part's mean opposite units: a standard's 1 is
// metric, a part's 1 inch. Equal codes are a metric table on an inch part
// (to inches) or an inch table on a metric part (to millimetres).
constexpr int MetricStandardOnInchPart = 1;
constexpr int InchStandardOnMetricPart = 0;
constexpr double MillimetresToInches = 0.0393700787401575;
constexpr double InchesToMillimetres = 25.4;

// The row must have a set; this is not tested here. ApplyToSelectedRows hands the function to
// PropagateField to name the value that a length edit changes.
CB::InferredDouble* PositionLengthOf(BasePosition* row) { return row->GetSet()->GetLengthInferred(); }

// Turns a null text into an empty one, since a std::string must not be built from a null pointer.
std::string ThreadText(const char* text) { return text ? text : ""; }

// The pointer array refers to the characters inside `texts`, so those strings have to live until
// set_choices returns. An empty list is passed on as a count of 0.
void SetThreadChoices(Velkor::UICOMP_enum* choices, const std::vector<std::string>& texts)
{
    if (!choices)
        return;
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    choices->set_choices(static_cast<int>(pointers.size()), pointers.data());
}

// The last choice equal to `text`, else the first.
int ThreadChoiceOf(Velkor::UICOMP_enum* choices, const std::string& text)
{
    // Starting at 0 makes a missing text and an empty choice list both give 0. The search does not
    // stop at a match: A, B, A searched for A gives 2. `choices` must not be null.
    int found = 0;
    const std::vector<std::string>& texts = choices->ask_choices();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text)
            found = static_cast<int>(i);
    return found;
}

// Accepts null, so the visibility table can be applied without testing each widget first.
void ShowThreadField(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

void SensitiveThreadField(Velkor::UICOMP* widget, bool sensitive)
{
    if (widget)
        widget->set_sensitivity(sensitive);
}

} // namespace

void InitCreateThreadedSeed(ThreadedHolePosition* row, Velkor::CamBuilder::HoleBossGeom* geometry)
{
    row->InitCreateOnGeometry(geometry);
}

// Null when the row has no set, and also when its set is of another kind. Callers test the result
// before they use the standard or the radial engage.
Velkor::CamBuilder::ThreadedHoleSet* ThreadedHolePosition::GetThreadedSet() const
{
    return dynamic_cast<CB::ThreadedHoleSet*>(m_compBuilder);
}

// True only with a builder present, so code behind this test may use the builder without testing
// it again.
bool ThreadedHolePosition::IsThreadedHoleFromTable() const
{
    return m_holeBossGeometryBuilder && m_holeBossGeometryBuilder->GetType() == CB::HoleBossKind::ThreadedHole &&
           Source() == CB::FormPitchSource::FromTable;
}

// The builder looks standards up by form name. For form 17 the name is the user-defined one, for
// any other form the name that belongs to the number.
std::vector<std::string> ThreadedHolePosition::StandardsOfForm() const
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!builder)
        return {};
    const int form = builder->GetForm();
    return builder->GetStandardsOfForm(form == UserDefinedThreadForm ? ThreadText(builder->GetFormUserDefined())
                                                               : builder->GetFormName(form));
}

// ---- the rows' choices ---------------------------------------------------------

void ThreadedHolePosition::FillStandardChoices()
{
    if (!IsThreadedHoleFromTable() || !m_standard)
        return;
    const std::vector<std::string> names = StandardsOfForm();
    // With no standards for the form, the earlier choices and the selected one stay in place.
    if (names.empty())
        return;
    SetThreadChoices(m_standard, names);
    CB::ThreadedHoleSet* set = GetThreadedSet();
    // A row without a set has no standard to look for and shows the first choice.
    m_standard->set_value(ThreadChoiceOf(m_standard, set ? ThreadText(set->GetThreadTableStandard()) : std::string()));
}

void ThreadedHolePosition::FillSizeTable()
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!builder)
        return;
    // The single entry "None" goes in before anything can fail, so each early return below leaves
    // a valid table of one entry and not the sizes of an earlier standard.
    builder->SetNumHoleSize(1);
    builder->SetNthHoleSize(0, "None");
    // The standard is read from the widget, not from the set. The standard choices therefore have
    // to be filled, and the right one selected, before this runs.
    const std::string standard = GetSelectedChoiceText(m_standard);
    if (!IsThreadedHoleFromTable() || standard.empty())
        return;
    Velkor::HoleStandardQuery* table = HolePackageGetThreadHoleTable();
    std::vector<std::string> sizes;
    if (!table || !table->GetScrewSizes(standard.c_str(), Velkor::StandardCollection::ThreadFormAttrName,
                                        Velkor::StandardCollection::ThreadTypeAttrName, &sizes))
        return;
    builder->SetNumHoleSize(static_cast<int>(sizes.size()));
    for (std::size_t i = 0; i < sizes.size(); ++i)
        builder->SetNthHoleSize(static_cast<int>(i), sizes[i].c_str());
    // The same size name can sit at another index in the new table, so the set's index is looked
    // up again by name.
    if (m_compBuilder)
        m_compBuilder->SetSizeIndex(builder->GetHoleSizeIndex(m_compBuilder->GetSize()));
}

// From the table the choices mirror the builder's size table, which must be filled first. From the
// model there is just one choice, the size the set carries. The other sources leave the choices
// alone.
void ThreadedHolePosition::FillSizeChoices()
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!builder || builder->GetType() != CB::HoleBossKind::ThreadedHole || !m_sizeOptions)
        return;
    if (Source() == CB::FormPitchSource::FromTable) {
        std::vector<std::string> sizes;
        for (int i = 0; i < builder->GetNumHoleSize(); ++i)
            sizes.emplace_back(builder->GetNthHoleSize(i));
        SetThreadChoices(m_sizeOptions, sizes);
    } else if (Source() == CB::FormPitchSource::FromModel && m_compBuilder) {
        SetThreadChoices(m_sizeOptions, {ThreadText(m_compBuilder->GetSize())});
    }
}

// Built like FillSizeTable, with "None" as the fallback entry, but one link further down the
// chain: the engages depend on the standard and on the size, so both widgets must already show
// their final choice.
void ThreadedHolePosition::FillRadialEngageTable()
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!builder)
        return;
    builder->SetNumHoleRadialEngage(1);
    builder->SetNthHoleRadialEngage(0, "None");
    const std::string standard = GetSelectedChoiceText(m_standard);
    if (!IsThreadedHoleFromTable() || standard.empty())
        return;
    Velkor::HoleStandardQuery* table = HolePackageGetThreadHoleTable();
    std::vector<std::string> fits;
    const std::string size = GetSelectedChoiceText(m_sizeOptions);
    if (!table || !table->GetHoleFits(standard.c_str(), Velkor::StandardCollection::ThreadFormAttrName,
                                      Velkor::StandardCollection::ThreadTypeAttrName, size.c_str(), &fits))
        return;
    builder->SetNumHoleRadialEngage(static_cast<int>(fits.size()));
    for (std::size_t i = 0; i < fits.size(); ++i)
        builder->SetNthHoleRadialEngage(static_cast<int>(i), fits[i].c_str());
}

// Copies the builder's engage table into the widget and selects the engage the set holds. The
// entry "None" becomes a choice like the others when the table lookup gave nothing.
void ThreadedHolePosition::FillRadialEngageChoices()
{
    CB::HoleBossGeom* builder = m_holeBossGeometryBuilder;
    if (!IsThreadedHoleFromTable() || !m_radialEngageEnum)
        return;
    std::vector<std::string> engages;
    for (int i = 0; i < builder->GetNumHoleRadialEngage(); ++i)
        engages.emplace_back(builder->GetNthHoleRadialEngage(i));
    SetThreadChoices(m_radialEngageEnum, engages);
    CB::ThreadedHoleSet* set = GetThreadedSet();
    m_radialEngageEnum->set_value(ThreadChoiceOf(m_radialEngageEnum, set ? ThreadText(set->GetRadialEngage()) : ""));
}

// ---- what the selected rows share ----------------------------------------------

namespace {

// The threaded rows selected with `row` (just the row outside a list block).
std::vector<ThreadedHolePosition*> SelectedThreadedRows(ThreadedHolePosition* row, Velkor::UICOMP_list* block)
{
    std::vector<ThreadedHolePosition*> rows;
    if (!block) {
        rows.push_back(row);
        return rows;
    }
    // Inside a list block only the selection counts: `row` itself is included only if it is
    // selected, and components of other kinds are dropped.
    for (Velkor::UICOMP* component : block->ask_selected_rows())
        if (auto* threaded = dynamic_cast<ThreadedHolePosition*>(component))
            rows.push_back(threaded);
    return rows;
}

} // namespace

// Reads everything from the set and writes only widgets, so it can be used after a failed write
// without changing data. The size is found by name in the builder's table, the other two among the
// widget's choices.
void ThreadedHolePosition::ShowHeldThread()
{
    CB::HoleBossSet* set = GetSet();
    CB::ThreadedHoleSet* threaded = GetThreadedSet();
    if (m_sizeOptions && set && m_holeBossGeometryBuilder)
        m_sizeOptions->set_value(m_holeBossGeometryBuilder->GetHoleSizeIndex(set->GetSize()));
    if (m_standard && threaded)
        m_standard->set_value(ThreadChoiceOf(m_standard, ThreadText(threaded->GetThreadTableStandard())));
    if (m_radialEngageEnum && threaded)
        m_radialEngageEnum->set_value(ThreadChoiceOf(m_radialEngageEnum, ThreadText(threaded->GetRadialEngage())));
}

// A write the host raises on leaves every selected row showing what its set holds.
template <typename Write>
void ThreadedHolePosition::WriteSelectedRows(const std::vector<ThreadedHolePosition*>& rows, Write write)
{
    // The rows are gathered before the first write, so the handler covers the same ones. Sets
    // written before the raise keep their new value; only the display is brought back in line, and
    // the exception then goes on to the caller.
    try {
        for (ThreadedHolePosition* row : rows)
            write(row);
    } catch (...) {
        for (ThreadedHolePosition* row : rows)
            row->ShowHeldThread();
        throw;
    }
}

// Writes one size name to the sets of the selected rows; sources other than From Table write
// nothing. A refused row does not stop the rest, and the dialog hears of a refusal once, after the
// loop.
void ThreadedHolePosition::ApplySizeToSelectedRows(Velkor::UICOMP_list* list, const char* size)
{
    const std::string name = ThreadText(size);
    int firstRefusal = 0;
    WriteSelectedRows(SelectedThreadedRows(this, list), [&](ThreadedHolePosition* row) {
        CB::HoleBossSet* set = row->GetSet();
        if (!set || Source() != CB::FormPitchSource::FromTable)
            return;
        const int refused = WriteSetSize(set, name);
        // Zero means accepted, and the first other code is kept: results 0, 5, 7 report 5.
        firstRefusal = firstRefusal ? firstRefusal : refused;
        // A refusing row shows the size its set kept and reports no change.
        if (row->m_sizeOptions)
            row->m_sizeOptions->set_value(m_holeBossGeometryBuilder->GetHoleSizeIndex(refused ? set->GetSize() : name.c_str()));
        if (refused)
            return;
        // The lookup reads the size from the row's widget, which is why the choice is set above
        // before this call.
        row->UpdateFromThreadTable();
        row->SetEvent(PositionEvent::Size);
    });
    ReportFirstRefusal(this, firstRefusal);
}

void ThreadedHolePosition::ApplyRadialEngageToSelectedRows(Velkor::UICOMP_list* list, int choice)
{
    const std::vector<std::string>& texts = m_radialEngageEnum->ask_choices();
    // An index outside the choices, such as -1, gives an empty engage text.
    const std::string engage =
        choice >= 0 && choice < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(choice)] : "";
    int firstRefusal = 0;
    WriteSelectedRows(SelectedThreadedRows(this, list), [&](ThreadedHolePosition* row) {
        CB::ThreadedHoleSet* set = row->GetThreadedSet();
        if (!set || Source() != CB::FormPitchSource::FromTable)
            return;
        int refused = 0;
        // An engage the set already holds is not sent, so it makes no journalled call. The widget
        // is still set to the choice below.
        if (engage != ThreadText(set->GetRadialEngage()))
            refused = Journalled(HPJ::ThreadedHoleSet)->Call(HPJ::SetRadialEngage, {OM_ask_object_tag(set), engage});
        firstRefusal = firstRefusal ? firstRefusal : refused;
        if (row->m_radialEngageEnum)
            row->m_radialEngageEnum->set_value(
                refused ? ThreadChoiceOf(row->m_radialEngageEnum, ThreadText(set->GetRadialEngage())) : choice);
    });
    ReportFirstRefusal(this, firstRefusal);
}

// Takes the standard shown in this row and gives it to each selected row. The text and index are
// read before the loop, because the loop also changes this row's own widget when it is among the
// selected.
void ThreadedHolePosition::ApplyStandardToSelectedRows()
{
    if (Source() != CB::FormPitchSource::FromTable || !m_standard)
        return;
    const std::string standard = GetSelectedChoiceText(m_standard);
    const int choice = m_standard->ask_value();
    int firstRefusal = 0;
    WriteSelectedRows(SelectedThreadedRows(this, ListBlock()), [&](ThreadedHolePosition* row) {
        CB::ThreadedHoleSet* set = row->GetThreadedSet();
        int refused = 0;
        if (set && standard != ThreadText(set->GetThreadTableStandard()))
            refused = Journalled(HPJ::ThreadedHoleSet)->Call(HPJ::SetStandard, {OM_ask_object_tag(set), standard});
        firstRefusal = firstRefusal ? firstRefusal : refused;
        // A non-zero code can only come from the call above, which needs a set, so `set` may be
        // used here without another test.
        if (refused) {
            // The row keeps its set's standard, and the sizes of that standard.
            if (row->m_standard)
                row->m_standard->set_value(ThreadChoiceOf(row->m_standard, ThreadText(set->GetThreadTableStandard())));
            return;
        }
        if (row->m_standard)
            row->m_standard->set_value(choice);
        // Each step feeds the next: the standard gives the size table, the table the size choices,
        // the size the engages, and the lookup needs all three. In another order a row would show
        // dimensions for a size of the former standard.
        row->FillSizeTable();
        row->FillSizeChoices();
        row->FillRadialEngageTable();
        row->FillRadialEngageChoices();
        row->UpdateFromThreadTable();
    });
    ReportFirstRefusal(this, firstRefusal);
}

// The length belongs to the threaded row, so it is spread here with its own accessor; the other
// fields are left to the base class.
void ThreadedHolePosition::ApplyToSelectedRows(PositionLockDouble* field)
{
    if (field && field == m_length)
        PropagateField(field, &PositionLengthOf);
    else
        BasePosition::ApplyToSelectedRows(field);
}

void ThreadedHolePosition::ApplyLengthToSelectedRows(BasePosition* row, Velkor::UICOMP_list* list, double value)
{
    if (Source() != CB::FormPitchSource::FromModel || !list)
        return;
    const std::vector<Velkor::UICOMP*> selected = list->ask_selected_rows();
    int firstRefusal = 0;
    // Serves both paths below. A null target, a row of another kind and a row without a set are
    // passed over, so the failed casts in the loop need no test of their own.
    auto write = [value, &firstRefusal](BasePosition* target) {
        auto* threaded = dynamic_cast<ThreadedHolePosition*>(target);
        CB::HoleBossSet* set = target ? target->GetSet() : nullptr;
        if (!set || !threaded)
            return;
        const int refused = WriteSetLength(set, value);
        firstRefusal = firstRefusal ? firstRefusal : refused;
        // After a refusal the field shows the length the set kept, so field and set agree either
        // way.
        if (threaded->m_length)
            threaded->m_length->SetValue(refused ? set->GetThreadLength() : value);
    };
    // When this row is the only one selected, the value goes to the row passed in, which need not
    // be this one. With any other selection `row` is ignored and the selected rows are written.
    if (selected.size() == 1 && selected[0] == this) {
        write(row);
    } else {
        for (Velkor::UICOMP* component : selected)
            write(dynamic_cast<BasePosition*>(component));
    }
    ReportFirstRefusal(this, firstRefusal);
}

// ---- the thread table ----------------------------------------------------------

void ThreadedHolePosition::UpdateFromThreadTable()
{
    // With a set the standard comes from the set, without one from the widget; size and engage
    // come from the widgets in both cases. If the standard is empty or the table has no answer,
    // all values stay as they were.
    if (!IsThreadedHoleFromTable())
        return;
    CB::ThreadedHoleSet* set = GetThreadedSet();
    const std::string standard = set ? ThreadText(set->GetThreadTableStandard()) : GetSelectedChoiceText(m_standard);
    if (standard.empty())
        return;
    Velkor::HoleStandardQuery* table = HolePackageGetThreadHoleTable();
    // Filled by the lookup in the order pitch, major diameter, minor diameter, tap drill.
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    const std::string size = GetSelectedChoiceText(m_sizeOptions);
    const std::string engage = GetSelectedChoiceText(m_radialEngageEnum);
    if (!table || !table->GetThreadHoleParameters(standard.c_str(), Velkor::StandardCollection::ThreadFormAttrName,
                                                  Velkor::StandardCollection::ThreadTypeAttrName, size.c_str(),
                                                  engage.c_str(), values))
        return;
    const int standardUnit = table->GetStandardUnit(standard.c_str());
    const int partUnit = PART_ask_units(m_holeBossGeometryBuilder->GetPart());
    // The table's numbers are scaled to the part's unit. A metric major diameter of 10 on an inch
    // part becomes 10 * 0.03937 = 0.3937; an inch value of 0.5 on a metric part becomes 12.7.
    // Unequal codes mean the units already agree, and the factor stays 1.
    double scale = 1.0;
    if (standardUnit == partUnit && partUnit == MetricStandardOnInchPart)
        scale = MillimetresToInches;
    else if (standardUnit == partUnit && partUnit == InchStandardOnMetricPart)
        scale = InchesToMillimetres;
    const double pitch = values[0] * scale;
    const double major = values[1] * scale;
    const double minor = values[2] * scale;
    const double tapDrill = values[3] * scale;
    if (set) {
        // The argument order differs from that of `values`: the tap drill comes second, ahead of
        // the two diameters. All four are lengths of type double, so a swap would compile
        // unnoticed.
        set->SetThreadValues(pitch, tapDrill, major, minor);
        if (m_majorDiameter)
            m_majorDiameter->set_value(major);
        if (m_minorDiameter)
            m_minorDiameter->set_value(minor);
        if (m_diameter)
            m_diameter->SetValue(tapDrill);
        if (m_standard)
            m_standard->set_value(ThreadChoiceOf(m_standard, standard));
        return;
    }
    // A row without a set has nowhere of its own to keep the pitch, so it goes to the builder; the
    // other three values are only shown in the fields.
    m_holeBossGeometryBuilder->SetPitch(pitch);
    if (m_majorDiameter)
        m_majorDiameter->set_value(major);
    if (m_minorDiameter)
        m_minorDiameter->set_value(minor);
    if (m_diameter)
        m_diameter->SetValue(tapDrill);
}

// ---- visibility and sensitivity ------------------------------------------------

void ThreadedHolePosition::UpdateVisibility()
{
    // The base class goes first, so the choices made for the source have the last word. Without a
    // builder the row is treated as source 0.
    BasePosition::UpdateVisibility();
    const int source = m_holeBossGeometryBuilder ? Source() : 0;
    SetVisibilityForSource(source);
    SetSensitivityForSource(source);
}

void ThreadedHolePosition::SetVisibilityForSource(int source)
{
    // Standard, size, radial engage, tap drill locked and plain, depth locked
    // and plain, length locked and plain, for sources 0 to 3.
    static constexpr bool shown[4][9] = {
        {false, false, false, false, true, false, true, false, true},
        {true, true, true, true, false, true, false, false, true},
        {false, false, false, false, true, false, true, false, true},
        {false, true, false, true, false, true, false, true, false},
    };
    // A source outside 0 to 3 must not index the table; it hides all nine widgets.
    const bool known = source >= 0 && source < 4;
    // The order has to match the columns of `shown`. Row 1, for example, shows standard, size,
    // radial engage, the locked tap drill, the locked depth and the plain length. Adding a widget
    // means changing this array, the table and the loop bound together.
    Velkor::UICOMP* widgets[] = {m_standard, m_sizeOptions, m_radialEngageEnum, m_diameter, m_diameterValue,
                                 m_depth,    m_depthValue,  m_length,           m_lengthValue};
    for (int i = 0; i < 9; ++i)
        ShowThreadField(widgets[i], known && shown[source][i]);
    ShowThreadField(m_depthLimit, true);
}

void ThreadedHolePosition::SetSensitivityForSource(int source)
{
    // Lock fields follow their own lock state only when the set has geometry. Without entities
    // both flags are passed as false, for the table and the model alike.
    const bool hasEntities = m_compBuilder && !m_compBuilder->GetEntities().empty();
    if (source == CB::FormPitchSource::FromTable) {
        // The flag is true for any engage but "Custom", which marks the tap drill as one that does
        // not simply follow the table. The sources below clear it, so it does not outlive a change
        // of source.
        if (m_diameter)
            m_diameter->SetFromTableAndNonCustom(GetSelectedChoiceText(m_radialEngageEnum) != "Custom");
        SensitiveThreadField(m_sizeOptions, true);
        SensitiveThreadField(m_majorDiameter, false);
        SensitiveThreadField(m_minorDiameter, false);
        for (PositionLockDouble* field : {m_depth, m_diameter}) {
            if (!field)
                continue;
            if (hasEntities)
                field->UpdateSensitivity();
            else
                field->SetFieldSensitivity(false, false);
        }
        return;
    }
    if (m_diameter)
        m_diameter->SetFromTableAndNonCustom(false);
    // Specify opens both thread diameters, the depth and the tap drill whether or not there is
    // geometry. From Tool opens only the thread diameters and leaves the lock fields as they were.
    if (source == CB::FormPitchSource::Specify) {
        SensitiveThreadField(m_majorDiameter, true);
        SensitiveThreadField(m_minorDiameter, true);
        for (PositionLockDouble* field : {m_depth, m_diameter})
            if (field)
                field->SetFieldSensitivity(true, true);
    } else if (source == CB::FormPitchSource::FromTool) {
        SensitiveThreadField(m_majorDiameter, true);
        SensitiveThreadField(m_minorDiameter, true);
    } else if (source == CB::FormPitchSource::FromModel) {
        // Threads from the model are read, not chosen, so the size and both diameters are closed.
        // The length lock field joins depth and tap drill here.
        SensitiveThreadField(m_sizeOptions, false);
        SensitiveThreadField(m_majorDiameter, false);
        SensitiveThreadField(m_minorDiameter, false);
        for (PositionLockDouble* field : {m_depth, m_diameter, m_length}) {
            if (!field)
                continue;
            if (hasEntities)
                field->UpdateSensitivity();
            else
                field->SetFieldSensitivity(false, false);
        }
    }
}

// ---- configuration and events --------------------------------------------------

void ThreadedHolePosition::set_default_configuration()
{
    BasePosition::set_default_configuration();
    const char* none[] = {"None"};
    // Gives each choice widget one entry to start with, so that a source that fills nothing still
    // shows "None". on_hijack also looks for this text to tell that the sizes have not been
    // filled.
    for (Velkor::UICOMP_enum* choices : {m_standard, m_sizeOptions, m_radialEngageEnum})
        if (choices)
            choices->set_choices(1, none);
    if (m_standard)
        m_standard->set_label(nat110("Standard"));
    // Start of the chain: standards, then the size table, the size choices and the engages further
    // down. The labels in between do not depend on the order, but these fills do.
    FillStandardChoices();
    FillSizeTable();
    if (m_diameter)
        m_diameter->SetLabel(nat110("Tap Drill Size"));
    // Unlike the plain depth, this field is given the set's value and not bound to a property;
    // update() sends its edits to the host as a tap drill.
    if (m_diameterValue) {
        m_diameterValue->set_label(nat110("Tap Drill Size"));
        if (m_compBuilder)
            m_diameterValue->set_value(m_compBuilder->GetTapDrill());
    }
    if (m_depth)
        m_depth->SetLabel(nat110("Depth"));
    if (m_depthValue) {
        m_depthValue->set_label(nat110("Depth"));
        if (m_compBuilder)
            BindShowingHeld(m_depthValue, m_compBuilder, "depth");
    }
    if (m_sizeOptions)
        m_sizeOptions->set_label(nat110("Size"));
    FillSizeChoices();
    // The index can only be selected once FillSizeChoices has supplied the entries it points into.
    if (m_compBuilder && m_sizeOptions)
        m_sizeOptions->set_value(m_compBuilder->GetSizeIndex());
    FillRadialEngageTable();
    if (m_radialEngageEnum)
        m_radialEngageEnum->set_label(nat110("Radial Engage"));
    FillRadialEngageChoices();
    const struct {
        Velkor::UICOMP_double* widget;
        const char* label;
        const char* property;
    } plain[] = {{m_majorDiameter, "Major Diameter", "major_diameter"},
                 {m_minorDiameter, "Minor Diameter", "minor_diameter"},
                 {m_lengthValue, "Length", "length"}};
    // The three plain fields share these steps. They are labelled even without a set, but bound
    // only when there is one to hold the property.
    for (const auto& field : plain) {
        if (!field.widget)
            continue;
        field.widget->set_label(nat110(field.label));
        if (m_compBuilder)
            BindShowingHeld(field.widget, m_compBuilder, field.property);
    }
    if (m_length) {
        m_length->SetLabel(nat110("Length"));
        if (m_compBuilder)
            m_length->SetBuilder(m_compBuilder->GetLengthInferred());
    }
    if (m_threadDimGroup) {
        m_threadDimGroup->set_label(nat110("Thread Dimensions"));
        Velkor::UICOMP* members[] = {m_standard,      m_sizeOptions, m_radialEngageEnum, m_majorDiameter,
                                     m_minorDiameter, m_lengthValue, m_length};
        // The count has to equal the number of entries in `members`.
        m_threadDimGroup->set_members(7, members);
    }
    // Gives RefuseThreadLength a value to go back to when the very first length typed is refused;
    // without a set that value is 0.
    m_lastLength = m_compBuilder ? m_compBuilder->GetThreadLength() : 0.0;
}

// Tells whether the typed length was refused. An accepted one is remembered in `last`; a refused
// one is reported and replaced by it. With `last` at 12, a value below SameValue puts 12 back and
// returns true. `lockedTyped` picks the field that is read, and that one must not be null.
bool RefuseThreadLength(PositionLockDouble* locked, Velkor::UICOMP_double* plain, bool lockedTyped, double& last)
{
    const double value = lockedTyped ? locked->GetValue() : plain->ask_value();
    // Anything that fails this comparison is refused, which includes a NaN. `last` changes only
    // here, so it holds the latest accepted length.
    if (value >= HPJ::SameValue) {
        last = value;
        return false;
    }
    ReportOnDialog(locked, -1, "Length must be greater than zero.", 0);
    if (lockedTyped) {
        locked->SetValue(last);
        // The lock field has an inferred value behind it, which is set back along with the
        // display. The plain field has no such partner here and only its widget is restored.
        if (CB::InferredDouble* inferred = locked->GetCompBuilder()) {
            // A refused restore leaves the set's length: the field shows that one.
            if (const int refused =
                    Journalled(HPJ::InferredDouble)->Call(HPJ::SetInferredValue, {OM_ask_object_tag(inferred), last})) {
                ReportOnDialog(locked, refused);
                locked->SetValue(inferred->GetValue());
            }
        }
    } else {
        plain->set_value(last);
    }
    return true;
}

// m_lastLength is passed by reference, so this check also records each accepted length for the
// next refusal.
bool ThreadedHolePosition::RefusedLength(Velkor::UICOMP* field)
{
    return RefuseThreadLength(m_length, m_lengthValue, field == m_length, m_lastLength);
}

// One widget event is handled in each call, the first that matches in the order below. An edit on
// a row without a set is mostly just recorded as an event, since there is nothing to write to.
Velkor::OM::UpdateResult ThreadedHolePosition::update()
{
    bool handled = true;
    if (m_sizeOptions && m_sizeOptions->ask_event()) {
        // Set before the size is applied: the minor diameter branch below tests for this event to
        // recognise the change that the table lookup itself causes.
        SetEvent(PositionEvent::Size);
        if (m_compBuilder)
            ApplySizeToSelectedRows(ListBlock(), GetSelectedChoiceText(m_sizeOptions).c_str());
    } else if (m_radialEngageEnum && m_radialEngageEnum->ask_event()) {
        SetEvent(PositionEvent::RadialEngage);
        if (m_compBuilder)
            ApplyRadialEngageToSelectedRows(ListBlock(), m_radialEngageEnum->ask_value());
    } else if (m_length && m_length->ask_event()) {
        // Only a typed length is checked: switching the lock takes whatever the lock gives.
        const int code = m_length->GetEvent();
        const bool refused = code != HPJ::FieldLockChanged && RefusedLength(m_length);
        SetEvent(PositionEvent::Length);
        // A refused length has already been put back in this row, so it must not be spread to the
        // other selected rows.
        if (m_compBuilder && !refused && (code == HPJ::FieldValueTyped || code == HPJ::FieldLockChanged))
            ApplyToSelectedRows(m_length);
        // Cleared only now, because `code` and the calls above belong to this event.
        m_length->SetEvent(0);
    } else if (m_lengthValue && m_lengthValue->ask_event()) {
        // The result is not needed: a refused value is already restored in the field, and the
        // event is set in either case.
        RefusedLength(m_lengthValue);
        SetEvent(PositionEvent::Length);
    } else if (m_majorDiameter && m_majorDiameter->ask_event()) {
        SetEvent(PositionEvent::MajorDiameter);
    } else if (m_minorDiameter && m_minorDiameter->ask_event()) {
        // The table update that a size change makes comes back here once.
        if (m_event == PositionEvent::Size)
            return Velkor::OM::UpdateHandled;
        SetEvent(PositionEvent::MinorDiameter);
    } else if (m_standard && m_standard->ask_event()) {
        SetEvent(PositionEvent::Standard);
        ApplyStandardToSelectedRows();
    } else if (m_diameterValue && m_diameterValue->ask_event()) {
        SetEvent(PositionEvent::Diameter);
        if (m_compBuilder) {
            int refused = 0;
            // The host can fail in two ways, by raising or by returning a code. Both put the set's
            // own tap drill back in the field; a code is reported here, while an exception is left
            // to the caller.
            try {
                refused = Journalled(HPJ::ThreadedHoleSet)
                              ->Call(HPJ::SetTapDrill, {OM_ask_object_tag(m_compBuilder), m_diameterValue->ask_value()});
            } catch (...) {
                m_diameterValue->set_value(m_compBuilder->GetTapDrill());
                throw;
            }
            if (refused) {
                ReportOnDialog(this, refused);
                m_diameterValue->set_value(m_compBuilder->GetTapDrill());
            }
        }
    } else {
        handled = false;
    }
    // The base class runs even when a branch above handled the event; its call is made before the
    // two results are joined, so it cannot be skipped by the test.
    const bool baseHandled = BasePosition::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Refreshes what the row shows for a thread taken from the model. Rows without a set, unthreaded
// rows and the other sources stop after the base class.
void ThreadedHolePosition::on_hijack()
{
    BasePosition::on_hijack();
    if (!m_compBuilder || !IsThreaded() || Source() != CB::FormPitchSource::FromModel)
        return;
    if (m_length)
        m_length->SetBuilder(m_compBuilder->GetLengthInferred());
    // The sizes are filled only if the list is empty or still has its starting "None", so choices
    // already made are kept. This comes before the index is selected, which needs the entries.
    if (m_sizeOptions && (m_sizeOptions->ask_choices().empty() || m_sizeOptions->ask_choices()[0] == "None"))
        FillSizeChoices();
    if (m_sizeOptions)
        m_sizeOptions->set_value(m_compBuilder->GetSizeIndex());
    if (m_standard && (m_standard->ask_choices().empty() || m_standard->ask_choices()[0].empty()))
        FillStandardChoices();
}

} // namespace Velkor::CamUI
