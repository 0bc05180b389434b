/*
 * Builds the dialog page for a move to a picked point and keeps its offset block in step with the
 * pick. Initialisation obtains the page's builder first and hangs the point, offset and rounding
 * blocks on it. The two component callbacks then hand out the resulting groups, and update passes
 * a newly picked point on to the offset builder.
 */
#include "pathedit/CamUI_MoveToPoint.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"
#include "pathedit/CamUI_OffsetData.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move to a point.
constexpr int create_move_to_point_builder = 2;
constexpr int MoveToPointSmartUpdate = 2;

} // namespace

void MoveToPoint::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::MoveToPointBuilder>(this, data, create_move_to_point_builder,
                                                                          "Move To Point", "Specify point");
    // Without a builder no block is created and the members tested below stay null, which is why
    // the callbacks and update check them before use.
    if (!builder)
        return;

    Velkor::UICOMP_point* point =
        Velkor::UICOMP_pointFactory::Create("##26Point", builder->GetPoint(), MoveToPointSmartUpdate, false);
    point->set_parent_builder(builder, "point");
    point->SetCoordOption(0);
    set_m_point(point);
    if (Velkor::CamBuilder::OffsetDataBuilder* offset = builder->GetOffsetDataBuilder())
        set_m_offsetData(OffsetDataFactory::Create(offset));
    // The offset block must stay last: when it is null, the count of 1 passed below cuts it off.
    Velkor::UICOMP* definition[] = {m_point, m_offsetData};
    set_m_definitionGroup(Velkor::UICOMP_groupFactory::Create("Move Definition", m_offsetData ? 2 : 1, definition));

    if (OffersExtendedSettings(data)) {
        const MovePageSettings::Settings settings = MovePageSettings::Make(builder->GetRoundPointBuilder());
        set_m_roundPoint(settings.rounding);
        set_m_settingsGroup(settings.group);
    }
    MovePageSettings::ShowProtectedMoveOf(this, data);
}

void MoveToPoint::implement_destroy() { ReleaseBuilderData(this); }

int MoveToPoint::GetComponentCount(int itemCode)
{
    // Count and components answer for the same item codes, so a group added to one needs its
    // branch in the other.
    if (itemCode == DefinitionGroupItem)
        return m_definitionGroup ? 1 : 0;
    if (itemCode == SettingsGroupItem)
        return m_settingsGroup ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

void MoveToPoint::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode == DefinitionGroupItem)
        AnswerComponents({m_definitionGroup}, components, count);
    else if (itemCode == SettingsGroupItem)
        AnswerComponents({m_settingsGroup}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

// A picked point becomes the point the offset is taken from.
Velkor::OM::UpdateResult MoveToPoint::update()
{
    // The base class handles its own widgets first, and its answer stands unless the point block
    // fired.
    const Velkor::OM::UpdateResult answer = CustomizedMove::update();
    if (!m_point || !m_point->ask_event())
        return answer;
    const Velkor::OM::tag_t picked = m_point->ask_point_tag();
    Velkor::CamBuilder::OffsetDataBuilder* offset = m_offsetData ? m_offsetData->GetOffsetBuilder() : nullptr;
    // Tag 0 means no point is picked, and the offset builder then keeps the point it had. After a
    // real pick, the true passed below makes the offset block take the face normal afresh instead
    // of the direction kept for the previous point.
    if (picked != 0 && offset) {
        offset->SetPoint(picked);
        if (offset->HasPoint())
            m_offsetData->SetComponentVisibility(true);
    }
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
