// The "Follow Curve/Edge" page: the tool follows a selected curve or edge
// chain; selecting a chain puts the tool at its start and end, oriented by
// the chain's directions there, and the tool at the end can be dragged too.
#pragma once

#include "CamUI_FollowCurveMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_FollowGeometryMove.hxx"

namespace Velkor::CamUI {

class FollowCurveMove : public FollowGeometryMove {
    CAMUI_CLASS(FollowCurveMove)
public:
    Velkor::CamBuilder::FollowGeometryMoveBuilder* CreateBuilder(Velkor::OM::MethodicObject* dataObject) override;
    void CreateComponents(Velkor::OM::MethodicObject* dataObject) override;

    Velkor::OM::UpdateResult update() override;
    void set_visibility(bool visible) override;
    // A start or end widget taking the focus shows its tool there, the machine following.
    void focus_notify(Velkor::OM::Object* child, bool gained) override;

    // The direction the chain runs at `point`: from its start, or (`atEnd`)
    // from its end; (0, 0, 0) without a builder or a chain.
    Velkor::Vector3 ReferenceDirection(const Velkor::Point3& point, bool atEnd);

private:
    void ImplementCreateComponents(Velkor::OM::MethodicObject* dataObject);
    // Places the tool at the start and end of the chain the section now holds.
    void PlaceAtChainEnds();
    // A display at its point and axis, oriented by the chain there, when both are set.
    void OrientDisplay(ToolDisplayDynamic* display, Velkor::UICOMP_point* pointBlock, Velkor::UICOMP_vector* axisBlock,
                       bool atEnd);
};

} // namespace Velkor::CamUI
