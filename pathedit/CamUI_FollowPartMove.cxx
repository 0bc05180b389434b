#include "pathedit/CamUI_FollowPartMove.hxx"

#include "artisan/FollowMoveBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move that follows an offset of the part.
constexpr int FollowPartCollection = 26;

} // namespace

Velkor::CamBuilder::FollowGeometryMoveBuilder* FollowPartMove::CreateBuilder(Velkor::OM::MethodicObject* dataObject)
{
    return MakeFollowBuilder<Velkor::CamBuilder::FollowPartMoveBuilder>(dataObject, FollowPartCollection);
}

void FollowPartMove::CreateComponents(Velkor::OM::MethodicObject* dataObject)
{
    FollowGeometryMove::CreateComponents(dataObject);
    ImplementCreateComponents(dataObject);
}

void FollowPartMove::ImplementCreateComponents(Velkor::OM::MethodicObject*)
{
    set_title("Follow Part Offset");
    auto* builder = dynamic_cast<Velkor::CamBuilder::FollowPartMoveBuilder*>(GetBuilder());
    if (!builder || !m_startPoint) {
        ReportNoBuilder(__LINE__,
                        "FollowPartMove::ImplementCreateComponents() called when no associated builder is created");
        return;
    }
    set_m_endPoint(MakePointBlock("End Point", builder->GetEndPoint(), builder, "EndPoint"));
    // The handle shows the direction only once a start frame is found.
    Velkor::UICOMP_direction* direction = Velkor::UICOMP_directionFactory::Create("", true);
    const double origin[3] = {0.0, 0.0, 0.0};
    const double along[3] = {builder->GetDirection() == 2 ? -1.0 : 1.0, 0.0, 0.0};
    direction->set_origin(origin);
    direction->set_direction(along);
    direction->set_sensitivity(false);
    set_m_moveDirection(direction);
    Velkor::UICOMP* end[] = {m_endPoint};
    set_m_endGroup(Velkor::UICOMP_groupFactory::Create("End", 1, end));
    Velkor::UICOMP* definition[] = {m_startGroup, m_endGroup, m_moveDirection};
    m_definitionGroup->set_members(3, definition);
}

Velkor::OM::UpdateResult FollowPartMove::update()
{
    const Velkor::OM::UpdateResult result = FollowGeometryMove::update();
    if (m_endPoint && m_endPoint->ask_event())
        return Velkor::OM::UpdateHandled;
    return result;
}

} // namespace Velkor::CamUI
