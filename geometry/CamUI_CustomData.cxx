/*
 * Shows and edits four groups of values, each behind its own toggle. The getters read the builder
 * when there is one and the widgets otherwise, so comparing, copying and visibility work the same
 * for a bound block and an unbound one in the graphics window. InitCreate sets the words that
 * decide which groups and stocks are offered. Keystrokes note the widget being typed in, so that
 * CopyFrom can commit unfinished input before it overwrites the fields; update clears that note.
 * The feed has no binding and is written and shown by its own methods.
 */
#include "geometry/CamUI_CustomData.hxx"

#include <cmath>

#include "artisan/GeometrySetBuilder.hxx"
#include "frameset/Handles.hxx"
#include "frameset/PropertyFramework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// The tables below, GetStockField and the values of GetStocks share one order, so a change to one
// needs the same change in the others. Index 2, for example, is bit 0x4, "Check Stock",
// "check_stock" and m_checkStock.
constexpr int StockCount = 5;
constexpr int StockBits[StockCount] = {0x1, 0x2, 0x4, 0x8, 0x10};
constexpr const char* StockTitles[StockCount] = {"Initial Stock", "Final Stock", "Check Stock", "Drive Stock",
                                                 "Added Safe Clearance"};
constexpr const char* StockProperties[StockCount] = {"initial_stock", "final_stock", "check_stock", "drive_stock",
                                                     "safe_clearance"};
// A typed or copied value counts as a change unless it is the held value up
// to floating noise: tolerances, small stocks and feed rates are all real
// edits even when they lie within the length tolerance.
constexpr double CustomValueNoise = 1e-10;

// For example, 0.03 against 0.0301 differs by 1e-4 and counts as a change, while 0.1 + 0.2 against
// 0.3 differs by about 6e-17 and does not.
bool CustomValueDiffers(double first, double second) { return std::fabs(first - second) > CustomValueNoise; }

void ShowWidget(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

bool ToggleOn(const Velkor::UICOMP_toggle* toggle) { return toggle && toggle->ask_value(); }

double FieldValue(const Velkor::UICOMP_double* field) { return field ? field->ask_value() : 0.0; }

// Leaves a toggle alone that already has the wanted state, so copying equal data sets nothing.
void SetToggleIfDiffers(Velkor::UICOMP_toggle* toggle, bool on)
{
    if (toggle && toggle->ask_value() != on)
        toggle->set_value(on);
}

void SetFieldIfDiffers(Velkor::UICOMP_double* field, double value)
{
    if (field && CustomValueDiffers(field->ask_value(), value))
        field->set_value(value);
}

bool Bind(Velkor::UICOMP* widget, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (!widget)
        return false;
    BindShowingHeld(widget, builder, property);
    return true;
}

} // namespace

// Null both without a builder and with one that does not offer ICustomData; the getters take null
// as the sign to read the widgets.
Velkor::CamBuilder::ICustomData* CustomData::Data() const
{
    return dynamic_cast<Velkor::CamBuilder::ICustomData*>(GetBuilder());
}

// An index outside 0 to 4 gives null, which callers handle like a missing field.
Velkor::UICOMP_double* CustomData::GetStockField(int index) const
{
    Velkor::UICOMP_double* const fields[StockCount] = {m_initialStock, m_finalStock, m_checkStock, m_driveStock,
                                                       m_addedSafeClearance};
    return index >= 0 && index < StockCount ? fields[index] : nullptr;
}

void CustomData::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::JAX_BUILDER*>(data);
    // The block edits the set's builder; the set's owner deletes it.
    set_delete_builder_on_destroy(false);
    SetBuilder(builder);
    // The widgets are bound and observed only after the tree is created; those that are missing
    // are skipped.
    create_tree(data, data != nullptr);
    if (builder) {
        Bind(m_offsetToggle, builder, "custom_part_offset");
        Bind(m_partOffset, builder, "part_offset");
        Bind(m_toleranceToggle, builder, "custom_tolerance");
        Bind(m_innerTolerance, builder, "intol");
        Bind(m_outerTolerance, builder, "outtol");
        Bind(m_stockToggle, builder, "custom_stock");
        for (int index = 0; index < StockCount; ++index)
            Bind(GetStockField(index), builder, StockProperties[index]);
        Bind(m_feedToggle, builder, "custom_feed");
    }
    // Keystroke observers let the block know which field holds typed input that is not yet its
    // value; see OnKeystroke and CommitChangedValue.
    for (Velkor::UICOMP_double* field : {m_partOffset, m_innerTolerance, m_outerTolerance})
        if (field)
            field->add_keystroke_observer(this);
    for (int index = 0; index < StockCount; ++index)
        if (Velkor::UICOMP_double* field = GetStockField(index))
            field->add_keystroke_observer(this);
    if (m_feedrate) {
        OM__log(m_feedrate);
        m_feedrate->SetKeyStrokeObserver(this);
    }
    // The feed field is not bound: it shows the set's feed from the start,
    // so that a change of unit alone writes back the value the set holds.
    ShowFeedFromBuilder();
}

void CustomData::InitCreate(Velkor::CamBuilder::ICustomData* builder, bool forGwif)
{
    auto* builderObject = dynamic_cast<Velkor::JAX_BUILDER*>(builder);
    // A block for the graphics window is initialised without a builder, so Data() is null and its
    // getters read the widgets. The valid words below still come from the builder.
    init(forGwif ? nullptr : builderObject);
    // SetValidItems reads both the graphics-window flag and the stock word, so these two are set
    // before it.
    SetForGwif(forGwif);
    set_m_validStock(builder ? builder->GetValidStock() : 0);
    SetValidItems(builder ? builder->GetValidItems() : 0);
    post_init();
}

void CustomData::set_default_configuration()
{
    UICOMP::set_default_configuration();
    const std::pair<Velkor::UICOMP*, const char*> titles[] = {
        {m_offsetToggle, "Offset"}, {m_partOffset, "Part Offset"},   {m_toleranceToggle, "Tolerance"},
        {m_innerTolerance, "Intol"}, {m_outerTolerance, "Outtol"},   {m_stockToggle, "Stock"},
        {m_feedToggle, "Cut Feed Rate"}};
    for (const auto& [widget, title] : titles)
        if (widget)
            widget->set_label(title);
    for (int index = 0; index < StockCount; ++index)
        if (Velkor::UICOMP_double* field = GetStockField(index))
            field->set_label(StockTitles[index]);
    if (m_feedrate) {
        m_feedrate->SetLabel("Feed Rate");
        m_feedrate->SetInheritanceVisibility(false);
    }
    if (m_setNumber) {
        m_setNumber->set_label("New");
        // Stays hidden until SetSetNumberLabel supplies a text.
        m_setNumber->set_visibility(false);
    }
}

void CustomData::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (m_feedrate && m_feedrate->GetFeedUnit())
        m_feedrate->GetFeedUnit()->ask_dialog_layout().set_right_attachment(nullptr);
}

void CustomData::SetForGwif(bool forGwif)
{
    set_m_isForGwif(forGwif);
    if (Velkor::UIFW_dialog* dialog = Velkor::UIFW_dialog::Of(this))
        dialog->SetForGwif(forGwif);
}

// Bound, the answer comes from the builder; unbound, from the widgets, where a missing toggle
// reads as off and a missing field as 0.0. The other getters follow the same pattern.
int CustomData::GetPartOffset(bool* on, double* value)
{
    if (auto* data = Data()) {
        data->GetPartOffset(on, value);
        return 0;
    }
    *on = ToggleOn(m_offsetToggle);
    *value = FieldValue(m_partOffset);
    return 0;
}

int CustomData::GetTolerances(bool* on, double* inner, double* outer)
{
    if (auto* data = Data()) {
        data->GetTolerances(on, inner, outer);
        return 0;
    }
    *on = ToggleOn(m_toleranceToggle);
    *inner = FieldValue(m_innerTolerance);
    *outer = FieldValue(m_outerTolerance);
    return 0;
}

// The caller's array must have room for StockCount values. All are filled, including stocks that
// the valid-stock word does not offer.
int CustomData::GetStocks(bool* on, double* values)
{
    if (auto* data = Data()) {
        data->GetStocks(on, values);
        return 0;
    }
    *on = ToggleOn(m_stockToggle);
    for (int index = 0; index < StockCount; ++index)
        values[index] = FieldValue(GetStockField(index));
    return 0;
}

// Returns the unit as well as storing it, unlike the other getters, which return 0.
int CustomData::GetFeed(bool* on, double* value, int* unit)
{
    if (auto* data = Data()) {
        data->GetFeed(on, value, unit);
        return *unit;
    }
    *on = ToggleOn(m_feedToggle);
    *value = m_feedrate && m_feedrate->GetDoubleValue() ? m_feedrate->GetDoubleValue()->ask_value() : 0.0;
    *unit = m_feedrate && m_feedrate->GetFeedUnit() ? m_feedrate->GetFeedUnit()->ask_value() : 0;
    return *unit;
}

// Takes a single group constant, not a combined word: 0xA, tolerances and stock together, matches
// no case and gives false.
bool CustomData::IsGroupOn(int group)
{
    bool on = false;
    // Sized for the stocks, the largest group; the tolerances use the first two entries.
    double values[StockCount] = {};
    int unit = 0;
    switch (group) {
    case ValidPartOffset:
        GetPartOffset(&on, values);
        break;
    case ValidTolerances:
        GetTolerances(&on, values, values + 1);
        break;
    case ValidStock:
        GetStocks(&on, values);
        break;
    case ValidFeed:
        GetFeed(&on, values, &unit);
        break;
    default:
        break;
    }
    return on;
}

bool CustomData::HasCustomData()
{
    return IsGroupOn(ValidPartOffset) || IsGroupOn(ValidTolerances) || IsGroupOn(ValidStock) || IsGroupOn(ValidFeed);
}

// Sets only the value fields of offered groups, by the state of their toggles. The toggles
// themselves and the groups not offered are settled by SetValidItems.
void CustomData::UpdateVisibility()
{
    if (m_validItem & ValidPartOffset)
        ShowWidget(m_partOffset, IsGroupOn(ValidPartOffset));
    if (m_validItem & ValidTolerances) {
        const bool on = IsGroupOn(ValidTolerances);
        ShowWidget(m_innerTolerance, on);
        ShowWidget(m_outerTolerance, on);
    }
    if (m_validItem & ValidStock) {
        const bool on = IsGroupOn(ValidStock);
        // A stock needs both its toggle on and its bit set: with the toggle on and a stock word of
        // 0x5, the initial and check stocks show and the other three hide.
        for (int index = 0; index < StockCount; ++index)
            ShowWidget(GetStockField(index), on && (m_validStock & StockBits[index]));
    }
    if (m_validItem & ValidFeed)
        ShowWidget(m_feedrate, IsGroupOn(ValidFeed));
}

bool CustomData::IsShownInGraphicsWindow() { return m_isForGwif && HasCustomData(); }

void CustomData::SetValidItems(int word)
{
    set_m_validItem(word);
    // With no group offered the whole block is hidden, and UpdateVisibility then changes nothing
    // because each of its group tests fails.
    if (word == 0) {
        set_visibility(false);
        UpdateVisibility();
        return;
    }
    set_visibility(true);
    // Toggles appear only in a dialog. This first pass also hides the fields of groups not
    // offered: a word of 0x12 offers tolerances and feed, so the offset and stock widgets go.
    const bool inDialog = !m_isForGwif;
    const bool offset = (word & ValidPartOffset) && inDialog;
    ShowWidget(m_offsetToggle, offset);
    ShowWidget(m_partOffset, offset);
    const bool tolerances = (word & ValidTolerances) && inDialog;
    ShowWidget(m_toleranceToggle, tolerances);
    ShowWidget(m_innerTolerance, tolerances);
    ShowWidget(m_outerTolerance, tolerances);
    const bool stock = (word & ValidStock) != 0;
    ShowWidget(m_stockToggle, stock && inDialog);
    for (int index = 0; index < StockCount; ++index)
        ShowWidget(GetStockField(index), stock && (m_validStock & StockBits[index]));
    const bool feed = (word & ValidFeed) && inDialog;
    ShowWidget(m_feedToggle, feed);
    ShowWidget(m_feedrate, feed);
    // Has the last word on the value fields of offered groups, in the graphics window too, where a
    // field set hidden above shows again if its group is on.
    UpdateVisibility();
}

// Takes effect on the fields only if the stock group is offered; otherwise the word is just kept.
void CustomData::SetValidStock(int word)
{
    set_m_validStock(word);
    UpdateVisibility();
}

// Null drops any association; a given block drops it only if it is the one held, so releasing
// another block leaves the link in place.
void CustomData::ReleaseAssociation(CustomData* block)
{
    if (!block || block == m_associatedComp)
        set_m_associatedComp(nullptr);
}

// Turns typed but not yet accepted input into the field's value. If a field holds 0.5 and the user
// has typed 0.75, it is set to 0.75 and the result is true. The noted widget is cleared in either
// case, so a second call returns false.
bool CustomData::CommitChangedValue()
{
    Velkor::UICOMP_double* field = dynamic_cast<Velkor::UICOMP_double*>(m_changedObj);
    // The feed block is not itself a number field, so the typed value is taken from the field
    // inside it.
    const bool feed = !field && m_feedrate && m_changedObj == m_feedrate;
    if (feed)
        field = m_feedrate->GetDoubleValue();
    bool changed = false;
    if (field && CustomValueDiffers(field->ask_typed_value(), field->ask_value())) {
        const double typed = field->ask_typed_value();
        field->set_value(typed);
        // The feed is not bound, so its value is also sent to the builder; without one this does
        // nothing.
        if (feed)
            SetFeedValue(typed);
        changed = true;
    }
    OM__log(this);
    set_m_changedObj(nullptr);
    return changed;
}

void CustomData::CopyFrom(CustomData* other, bool writeFeed)
{
    if (!other)
        return;
    if (m_isForGwif) {
        // Runs before the association changes, so a value still being typed is committed and
        // announced while the block points to the set it was typed for. The old block may be gone,
        // hence the pointer check.
        if (m_associatedComp && OM_valid_pointer(m_associatedComp) && m_changedObj && CommitChangedValue())
            Velkor::UIFW_events::Notify(this, 2);
        OM__log(this);
        set_m_associatedComp(other);
    }
    bool on = false;
    bool mine = false;
    // Only groups that this block offers are copied; what the other block offers is not asked.
    if (m_validItem & ValidPartOffset) {
        double value = 0.0;
        double own = 0.0;
        other->GetPartOffset(&on, &value);
        GetPartOffset(&mine, &own);
        // The toggle is set only if the two states differ and the widget does not show the new one
        // already.
        if (on != mine)
            SetToggleIfDiffers(m_offsetToggle, on);
        SetFieldIfDiffers(m_partOffset, value);
    }
    if (m_validItem & ValidTolerances) {
        double inner = 0.0, outer = 0.0, ownInner = 0.0, ownOuter = 0.0;
        other->GetTolerances(&on, &inner, &outer);
        GetTolerances(&mine, &ownInner, &ownOuter);
        if (on != mine)
            SetToggleIfDiffers(m_toleranceToggle, on);
        SetFieldIfDiffers(m_innerTolerance, inner);
        SetFieldIfDiffers(m_outerTolerance, outer);
    }
    if (m_validItem & ValidStock) {
        double values[StockCount] = {};
        double own[StockCount] = {};
        other->GetStocks(&on, values);
        GetStocks(&mine, own);
        if (on != mine)
            SetToggleIfDiffers(m_stockToggle, on);
        for (int index = 0; index < StockCount; ++index)
            if (m_validStock & StockBits[index])
                SetFieldIfDiffers(GetStockField(index), values[index]);
    }
    if (m_validItem & ValidFeed) {
        double value = 0.0, ownValue = 0.0;
        int unit = 0, ownUnit = 0;
        other->GetFeed(&on, &value, &unit);
        GetFeed(&mine, &ownValue, &ownUnit);
        if (on != mine)
            SetToggleIfDiffers(m_feedToggle, on);
        // Value and unit are compared and written separately, so a change of unit alone leaves the
        // value untouched. With writeFeed off, or without a builder, only the display changes.
        if (CustomValueDiffers(value, ownValue)) {
            // A refused write throws here, before the widget is set, so the field goes on showing
            // its earlier feed.
            if (writeFeed && Data())
                SetFeedValue(value);
            if (m_feedrate)
                m_feedrate->SetValue(value);
        }
        if (unit != ownUnit) {
            if (writeFeed && Data())
                SetFeedUnit(unit);
            if (m_feedrate)
                m_feedrate->SetUnit(unit);
        }
    }
    // Copied toggles may have switched groups on or off, so the fields are shown or hidden again.
    UpdateVisibility();
}

// Applies only to a block for the graphics window, and only while set numbers are switched on
// there.
void CustomData::SetSetNumberLabel(const char* text)
{
    if (!m_isForGwif || !m_setNumber || !Velkor::CamBuilder::GEOMETRY__IsShowSetNumberGwif())
        return;
    m_setNumber->set_label(text);
    if (!m_setNumber->ask_visibility())
        m_setNumber->set_visibility(true);
}

namespace {

// A refused write is shown to the user, on the dialog of `editor`, then passed on.
template <class Write>
void WriteCustomFeed(const Velkor::UICOMP* editor, Write write)
{
    // Only Error::Exception is reported on the dialog; the bare throw passes the same exception
    // on, so the caller's remaining steps are skipped.
    try {
        write();
    } catch (const Velkor::Error::Exception& error) {
        ReportOnDialog(editor, error.askCode());
        throw;
    }
}

} // namespace

// Does nothing on an unbound block, whose feed stays in the widget for the owner to take over.
void CustomData::SetFeedValue(double value)
{
    if (auto* builder = GetBuilder(); builder && Data())
        WriteCustomFeed(this, [&] { Velkor::Property::Framework::SetDouble(builder, "feed_value", value); });
}

void CustomData::SetFeedUnit(int unit)
{
    if (auto* builder = GetBuilder(); builder && Data())
        WriteCustomFeed(this, [&] { Velkor::Property::Framework::SetInteger(builder, "feed_unit", unit); });
}

void CustomData::OnKeystroke(const Velkor::UICOMP* widget)
{
    OM__log(this);
    // The observer receives a const widget, but CommitChangedValue has to set its value, hence the
    // cast. Only the latest widget is kept.
    set_m_changedObj(const_cast<Velkor::UICOMP*>(widget));
}

Velkor::OM::UpdateResult CustomData::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    // One kind of change is reported per call: a toggle comes before the feed, and the feed before
    // the other values.
    if (hasEvent(m_offsetToggle) || hasEvent(m_toleranceToggle) || hasEvent(m_stockToggle) ||
        hasEvent(m_feedToggle)) {
        UpdateVisibility();
        set_m_updateType(ToggleChanged);
        result = Velkor::OM::UpdateHandled;
    } else if (m_feedrate && hasEvent(m_feedrate)) {
        // Nothing else carries the feed to the builder, so both value and unit are written,
        // whichever of them changed.
        if (Data()) {
            if (m_feedrate->GetDoubleValue())
                SetFeedValue(m_feedrate->GetDoubleValue()->ask_value());
            if (m_feedrate->GetFeedUnit())
                SetFeedUnit(m_feedrate->GetFeedUnit()->ask_value());
        }
        set_m_updateType(ValueChanged);
        result = Velkor::OM::UpdateHandled;
    } else {
        // Bound fields need no writing here; the event only sets the update type for the owner.
        bool valueEvent = hasEvent(m_partOffset) || hasEvent(m_innerTolerance) || hasEvent(m_outerTolerance);
        for (int index = 0; index < StockCount && !valueEvent; ++index)
            valueEvent = hasEvent(GetStockField(index));
        if (valueEvent) {
            set_m_updateType(ValueChanged);
            result = Velkor::OM::UpdateHandled;
        }
    }
    OM__log(this);
    // Cleared even if no event was found, so a later CommitChangedValue does not take the same
    // input again.
    set_m_changedObj(nullptr);
    return result;
}

void CustomData::on_hijack()
{
    UICOMP::on_hijack();
    // The feed has no binding to refresh it, so it is read from the builder again.
    ShowFeedFromBuilder();
}

void CustomData::ShowFeedFromBuilder()
{
    // Without a builder GetFeed would only read back the widget itself, so the display is left as
    // it is.
    if (!Data() || !m_feedrate)
        return;
    bool on = false;
    double value = 0.0;
    int unit = 0;
    GetFeed(&on, &value, &unit);
    m_feedrate->SetValue(value);
    m_feedrate->SetUnit(unit);
}

} // namespace Velkor::CamUI
