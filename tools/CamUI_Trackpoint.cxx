/*
 * Shows a tracking point's name and two registers as fields and passes the user's edits on to the
 * builder. The fields start with values from the builder's getters; an edit then goes out as a
 * journalled write, while DisplayTP refreshes the fields by journalled reads. Without a builder,
 * each of these paths returns early.
 */
#include "tools/CamUI_Trackpoint.hxx"

#include "artisan/ToolBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "tools/CamUI_TrackpointJournal.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TrackpointRowInterface = "CAM.TrackpointBuilder";

// Each write is its read plus one, as 3 and 4 for the adjust register; the WriteJournalledValue
// overload that reads back through `write - 1` depends on this pairing.
struct TrackpointOperations {
    static constexpr int ReadName = 1;
    static constexpr int WriteName = 2;
    static constexpr int ReadAdjust = 3;
    static constexpr int WriteAdjust = 4;
    static constexpr int ReadCutcom = 5;
    static constexpr int WriteCutcom = 6;
};

} // namespace

Velkor::CamBuilder::TrackpointBuilder* Trackpoint::GetTrackpointBuilder()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::TrackpointBuilderClassId)
               ? static_cast<Velkor::CamBuilder::TrackpointBuilder*>(builder)
               : nullptr;
}

// The builder comes from the row, not from the argument, so it must be set beforehand. Without a
// tracking-point builder no field is made here, which is why the other methods test the fields for
// null.
void Trackpoint::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TrackpointBuilder* builder = GetTrackpointBuilder();
    if (!builder)
        return;
    set_m_name(Velkor::UICOMP_stringFactory::Create("Name", builder->GetTrackingName()));
    set_m_tlAdjReg(Velkor::UICOMP_integerFactory::Create("Adjust Register", builder->GetAdjustRegister()));
    set_m_tlCutcomReg(Velkor::UICOMP_integerFactory::Create("Cutcom Register", builder->GetCutcomRegister()));
}

// A refused write leaves the row as the builder has it; the event is then
// not the row's to claim.
Velkor::OM::UpdateResult Trackpoint::update()
{
    Velkor::CamBuilder::TrackpointBuilder* builder = GetTrackpointBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    // A value not taken shows what the builder holds, read as the row was
    // made: a refused read-back would leave the refused value shown.
    bool written = false;
    // One call writes one field at most: the first with an event, in the order name, adjust,
    // cutcom.
    if (m_name && m_name->ask_event())
        written = WriteJournalledValue(TrackpointRowInterface, TrackpointOperations::WriteName, tag, m_name,
                                       [&] { m_name->set_value(builder->GetTrackingName()); });
    else if (m_tlAdjReg && m_tlAdjReg->ask_event())
        written = WriteJournalledValue(TrackpointRowInterface, TrackpointOperations::WriteAdjust, tag, m_tlAdjReg,
                                       [&] { m_tlAdjReg->set_value(builder->GetAdjustRegister()); });
    else if (m_tlCutcomReg && m_tlCutcomReg->ask_event())
        written = WriteJournalledValue(TrackpointRowInterface, TrackpointOperations::WriteCutcom, tag, m_tlCutcomReg,
                                       [&] { m_tlCutcomReg->set_value(builder->GetCutcomRegister()); });
    // Not handled covers two cases: no field had an event, or the write was refused.
    return written ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void Trackpoint::ClearParentBuilders()
{
    // The casts to the common base let one loop take string and integer fields alike.
    for (Velkor::UICOMP* field : {static_cast<Velkor::UICOMP*>(m_name), static_cast<Velkor::UICOMP*>(m_tlAdjReg),
                                  static_cast<Velkor::UICOMP*>(m_tlCutcomReg)})
        if (field)
            field->set_parent_builder(nullptr, nullptr);
}

void Trackpoint::DisplayTP()
{
    if (!GetBuilder())
        return;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(GetBuilder());
    // Each value has its own read, so a refused one leaves its field unchanged and the remaining
    // fields are still refreshed.
    ShowJournalledValue(TrackpointRowInterface, TrackpointOperations::ReadName, tag, m_name);
    ShowJournalledValue(TrackpointRowInterface, TrackpointOperations::ReadAdjust, tag, m_tlAdjReg);
    ShowJournalledValue(TrackpointRowInterface, TrackpointOperations::ReadCutcom, tag, m_tlCutcomReg);
}

} // namespace Velkor::CamUI
