/*
 * Turns what the user does in one position row into journalled writes on hole/boss sets, and keeps
 * the row's fields, reverse button and number label in step with its own set. Creation stores the
 * builders, and set_default_configuration then binds the fields to the set's inferred doubles and
 * makes the label. update() takes the first child with a pending event; a typed value or lock
 * change goes through ApplyToSelectedRows and PropagateField to the other selected rows, and
 * m_event is left for the list to read.
 */
#include "geometry/CamUI_BasePosition.hxx"

#include <cmath>
#include <string>

#include "artisan/HoleBoss.hxx"
#include "artisan/InferredDouble.hxx"
#include "blocks/List.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_FloatingLabel.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "geometry/CamUI_BasePositionList.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

namespace HPJ = HolePositionJournal;

std::string PositionLabelText(int number)
{
    // SM_sprintf hands over a buffer that must go back through SM_free, so the text is copied into
    // a string first. A null buffer becomes an empty text.
    char* text = SM_sprintf(nat110("%d"), number);
    std::string copy = text ? text : "";
    SM_free(text);
    return copy;
}

// These two fit InferredOfRow, so PropagateField can serve both fields with one loop. Neither
// checks the set; PropagateField skips rows without one before it calls them.
CB::InferredDouble* PositionDiameterOf(BasePosition* row) { return row->GetSet()->GetDiameterInferred(); }
CB::InferredDouble* PositionDepthOf(BasePosition* row) { return row->GetSet()->GetDepthInferred(); }

// The lock field's event is one the row passes on to the other selected rows.
bool IsPositionFieldChange(PositionLockDouble* field)
{
    return field->GetEvent() == HPJ::FieldValueTyped || field->GetEvent() == HPJ::FieldLockChanged;
}

} // namespace

// The geometry builder is stored before init because implement_init ends in UpdateVisibility,
// which reads the source through it. A null set leaves both builders null.
void BasePosition::InitCreate(Velkor::CamBuilder::HoleBossSet* set)
{
    set_m_holeBossGeometryBuilder(set ? set->GetGeometry() : nullptr);
    init(set);
    post_init();
}

void BasePosition::InitCreateOnGeometry(Velkor::CamBuilder::HoleBossGeom* geometry)
{
    set_m_holeBossGeometryBuilder(geometry);
    init(nullptr);
    post_init();
}

// Data that is no HoleBossSet is taken as no set: the cast gives null and m_isNewItem is not
// cleared. The flag has to be settled before UpdateVisibility, which hides the reverse button of a
// new item.
void BasePosition::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* set = dynamic_cast<CB::HoleBossSet*>(data);
    set_m_compBuilder(set);
    create_tree(set, true);
    if (set)
        set_m_isNewItem(false);
    UpdateVisibility();
}

// The member is cleared before the pool is deleted, so a second call finds nothing to delete and
// GetMemoryPool cannot hand out the dead pool.
void BasePosition::implement_destroy()
{
    if (m_memoryPool) {
        CMEM_pool_s* pool = m_memoryPool;
        set_m_memoryPool(nullptr);
        CMEM_private_delete_pool(pool);
    }
}

Velkor::UICOMP_list* BasePosition::ListBlock() const { return dynamic_cast<Velkor::UICOMP_list*>(ask_parent()); }

BasePositionList* BasePosition::PositionList() const
{
    Velkor::UICOMP_list* block = ListBlock();
    return block ? dynamic_cast<BasePositionList*>(block->ask_parent()) : nullptr;
}

int BasePosition::Source() const
{
    return m_holeBossGeometryBuilder ? m_holeBossGeometryBuilder->GetFormPitchSource() : 0;
}

// Without a geometry builder the type counts as a plain hole, so the answer is false.
bool BasePosition::IsThreaded() const
{
    const int type = m_holeBossGeometryBuilder ? m_holeBossGeometryBuilder->GetType() : CB::HoleBossKind::Hole;
    return type == CB::HoleBossKind::ThreadedHole || type == CB::HoleBossKind::ThreadedBoss;
}

bool BasePosition::IsFromModelFixed() const
{
    return m_compBuilder && m_compBuilder->GetFixedDirection() && Source() == CB::FormPitchSource::FromModel;
}

// A new item hides the button. A row with a set shows it unless the direction is fixed and the
// source is the model. A row that is neither new nor on a set keeps the visibility it has.
void BasePosition::UpdateVisibility()
{
    if (!m_reverseDirection)
        return;
    if (m_isNewItem) {
        m_reverseDirection->set_visibility(false);
        return;
    }
    if (m_compBuilder)
        m_reverseDirection->set_visibility(!IsFromModelFixed());
}

void BasePosition::SetVisibilityForSource(int) {}

// Frees the strings and then the array that ToStringArray allocated. A null array skips the loop,
// and count must be the number of strings that were converted.
void BasePosition::FreeStringArray(int count, char** strings)
{
    for (int i = 0; strings && i < count; ++i)
        SM_free(strings[i]);
    SM_free(strings);
}

// Empties the vector it is given, so a caller must take the size beforehand to have the count for
// FreeStringArray. An empty vector still gets an array of one slot, which is not filled; its count
// is 0.
char** BasePosition::ToStringArray(std::vector<std::string>& strings)
{
    auto** array = static_cast<char**>(SM_alloc(sizeof(char*) * (strings.empty() ? 1 : strings.size())));
    for (std::size_t i = 0; i < strings.size(); ++i)
        array[i] = SM_string_copy(strings[i].c_str());
    strings.clear();
    return array;
}

// A null enum or a value outside the choices gives an empty text, for example value 2 with two
// choices, whose valid values are 0 and 1.
std::string BasePosition::GetSelectedChoiceText(Velkor::UICOMP_enum* choices)
{
    if (!choices)
        return {};
    const int chosen = choices->ask_value();
    const std::vector<std::string>& texts = choices->ask_choices();
    return chosen >= 0 && chosen < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(chosen)]
                                                                   : std::string();
}

void BasePosition::UpdateFromThreadTable() {}

void BasePosition::SetSensitivityForSource(int) {}

void BasePosition::ApplySizeToSelectedRows(Velkor::UICOMP_list*, const char*) {}

// The field is recognised by its address, so only this row's own diameter and depth lock fields
// are passed on; null or another field does nothing.
void BasePosition::ApplyToSelectedRows(PositionLockDouble* field)
{
    if (field && field == m_diameter)
        PropagateField(field, &PositionDiameterOf);
    else if (field && field == m_depth)
        PropagateField(field, &PositionDepthOf);
}

// Works on the selection of the list block and needs the field's event still set, since the event
// decides between writing the value and writing the lock. With fewer than two selected rows there
// is no other row to write to.
void BasePosition::PropagateField(PositionLockDouble* field, InferredOfRow inferred)
{
    const double value = field->GetValue();
    Velkor::UICOMP_list* block = ListBlock();
    if (!block)
        return;
    const std::vector<Velkor::UICOMP*> rows = block->ask_selected_rows();
    if (rows.size() < 2)
        return;
    int firstRefusal = 0;
    for (Velkor::UICOMP* component : rows) {
        auto* row = dynamic_cast<BasePosition*>(component);
        if (!row || !row->GetSet())
            continue;
        // The item dialog shows the selected row's set again, as it now holds.
        if (row == this) {
            block->hijack_item_dialog(block->ask_selected_comp());
            continue;
        }
        CB::InferredDouble* other = inferred(row);
        const Velkor::OM::tag_t otherTag = OM_ask_object_tag(other);
        int refused = 0;
        if (field->GetEvent() == HPJ::FieldValueTyped) {
            // A set that already holds the value within HPJ::SameValue gets no journalled call, so
            // the journal records only real changes.
            if (std::fabs(other->GetValue() - value) > HPJ::SameValue)
                refused = Journalled(HPJ::InferredDouble)->Call(HPJ::SetInferredValue, {otherTag, value});
        } else if (field->GetEvent() == HPJ::FieldLockChanged) {
            refused = Journalled(HPJ::InferredDouble)->Call(HPJ::SetInferredLock, {otherTag, field->IsLocked() ? 1 : 0});
        }
        // Keeps the first code that is not 0 while the loop goes on: results 0, 7, 9 leave 7. The
        // remaining rows are still written after a refusal.
        firstRefusal = firstRefusal ? firstRefusal : refused;
        // The row shows what its set holds, taken or not.
        row->refresh_dialog();
        block->hijack_item_dialog(block->ask_selected_comp());
    }
    ReportFirstRefusal(this, firstRefusal);
}

void BasePosition::ApplyLengthToSelectedRows(BasePosition*, Velkor::UICOMP_list*, double) {}

void BasePosition::FillStandardChoices() {}

Velkor::UICOMP_manip* BasePosition::GetListManipulator()
{
    BasePositionList* list = PositionList();
    return list ? list->GetLocationCsys() : nullptr;
}

// Creates the pool on first use; implement_destroy deletes it. What is allocated here therefore
// lives no longer than the row.
CMEM_pool_s* BasePosition::GetMemoryPool()
{
    if (!m_memoryPool)
        set_m_memoryPool(CMEM_private_create_pool(32, "CamUI_BasePosition", __LINE__, __FILE__));
    return m_memoryPool;
}

void BasePosition::ShowNumber(int number)
{
    if (!m_gwif)
        return;
    SetNumberText(number);
    PlaceNumberLabel();
    m_gwif->set_visibility(true);
}

// Needs both the label and a set; otherwise the label stays where it is. When the set gives no
// frame, the origin is put back to zero in case the call wrote part of it.
void BasePosition::PlaceNumberLabel()
{
    if (!m_gwif || !m_compBuilder)
        return;
    double origin[3] = {0.0, 0.0, 0.0};
    double axes[9];
    if (!m_compBuilder->AskToolAxisFrame(origin, axes))
        origin[0] = origin[1] = origin[2] = 0.0;
    const Velkor::Point3 at{origin[0], origin[1], origin[2]};
    m_gwif->SetPosition(&at);
}

void BasePosition::SetNumberText(int number) { SetFloatingLabelText(m_gwif, PositionLabelText(number).c_str()); }

void BasePosition::SetNumberLabelVisibility(bool visible)
{
    if (m_gwif)
        m_gwif->set_visibility(visible);
}

// Labels and choices are set for a row without a set too; the return after them keeps the bindings
// and the number label for rows that have one.
void BasePosition::set_default_configuration()
{
    Velkor::UICOMP::set_default_configuration();
    if (m_diameter)
        m_diameter->SetLabel(nat110("Diameter"));
    if (m_depthLimit) {
        m_depthLimit->set_label(nat110("Depth Limit"));
        const char* limits[] = {nat110("Through"), nat110("Blind")};
        m_depthLimit->set_choices(2, limits);
    }
    if (m_reverseDirection) {
        m_reverseDirection->set_label(nat110("Reverse Direction"));
        m_reverseDirection->set_icon("reverse_direction");
    }
    if (!m_compBuilder)
        return;
    if (m_diameter)
        m_diameter->SetBuilder(m_compBuilder->GetDiameterInferred());
    if (m_depth)
        m_depth->SetBuilder(m_compBuilder->GetDepthInferred());
    if (m_depthLimit)
        BindShowingHeld(m_depthLimit, m_compBuilder, "depth_limit");
    // A repeated configuration binds the fields again but keeps the existing label, so no second
    // one appears in the graphics window.
    if (m_gwif)
        return;
    auto* item = static_cast<MT_item_s*>(CMEM_private_alloc_in_pool(GetMemoryPool(), sizeof(MT_item_s)));
    MT_initialize_item(item);
    item->type = MT_ITEM_LABEL;
    const std::string zero = PositionLabelText(0);
    item->text = zero.c_str();
    set_m_gwif(Velkor::UIFW_gwif_dialogFactory::Create(0, item, nullptr, 1));
    m_gwif->set_visibility(true);
}

// Handles one child per call, in the fixed order of the tests. Both depth fields report
// PositionEvent::Depth and both diameter fields PositionEvent::Diameter, so the list need not know
// which field was used.
Velkor::OM::UpdateResult BasePosition::update()
{
    if (m_depth && m_depth->ask_event()) {
        if (m_compBuilder && IsPositionFieldChange(m_depth)) {
            ApplyToSelectedRows(m_depth);
            // Cleared only after ApplyToSelectedRows, because PropagateField reads the event to
            // choose what to write. Other events of the field are left on it.
            m_depth->SetEvent(0);
        }
        set_m_event(PositionEvent::Depth);
        return Velkor::OM::UpdateHandled;
    }
    if (m_depthValue && m_depthValue->ask_event()) {
        set_m_event(PositionEvent::Depth);
        return Velkor::OM::UpdateHandled;
    }
    if (m_diameter && m_diameter->ask_event()) {
        if (m_compBuilder && IsPositionFieldChange(m_diameter)) {
            ApplyToSelectedRows(m_diameter);
            m_diameter->SetEvent(0);
        }
        set_m_event(PositionEvent::Diameter);
        return Velkor::OM::UpdateHandled;
    }
    if (m_diameterValue && m_diameterValue->ask_event()) {
        set_m_event(PositionEvent::Diameter);
        return Velkor::OM::UpdateHandled;
    }
    if (m_depthLimit && m_depthLimit->ask_event()) {
        UpdateVisibility();
        return Velkor::OM::UpdateHandled;
    }
    if (m_reverseDirection && m_reverseDirection->ask_event()) {
        // Refused, the manipulator below still shows the set's direction.
        if (m_compBuilder)
            ReportFirstRefusal(
                this, Journalled(HPJ::HoleBossSet)->Call(HPJ::ReverseDirection, {OM_ask_object_tag(m_compBuilder)}));
        // The list redraws whether the reversal was taken or refused. A row outside a position
        // list has nothing to redraw.
        if (BasePositionList* list = PositionList()) {
            list->UpdateManipulator();
            list->RefreshHighlight(true);
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// For a threaded type with its source in the model, the fields are bound again to the set's
// inferred doubles, so that they refer to the ones the set gives at this moment.
void BasePosition::on_hijack()
{
    Velkor::UICOMP::on_hijack();
    if (m_compBuilder && IsThreaded() && Source() == CB::FormPitchSource::FromModel) {
        if (m_diameter)
            m_diameter->SetBuilder(m_compBuilder->GetDiameterInferred());
        if (m_depth)
            m_depth->SetBuilder(m_compBuilder->GetDepthInferred());
    }
}

// The set must not be null. A difference of exactly HPJ::SameValue still counts as equal and
// writes nothing.
int WriteSetLength(Velkor::CamBuilder::HoleBossSet* set, double length)
{
    if (std::fabs(set->GetThreadLength() - length) <= HPJ::SameValue)
        return 0;
    return Journalled(HPJ::HoleBossSet)->Call(HPJ::SetLength, {OM_ask_object_tag(set), length});
}

// A null size in the set compares as an empty text, so writing an empty size to a set without one
// makes no journalled call.
int WriteSetSize(Velkor::CamBuilder::HoleBossSet* set, const std::string& size)
{
    if (size == (set->GetSize() ? set->GetSize() : ""))
        return 0;
    return Journalled(HPJ::HoleBossSet)->Call(HPJ::SetSize, {OM_ask_object_tag(set), size});
}

void ReportFirstRefusal(const Velkor::UICOMP* row, int refused)
{
    if (refused)
        ReportOnDialog(row, refused);
}

} // namespace Velkor::CamUI
