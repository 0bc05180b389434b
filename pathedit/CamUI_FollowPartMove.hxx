// The "Follow Part Offset" page: the tool follows an offset of the part from
// the start point, in the direction the handle shows.
#pragma once

struct RING_header_s;

#include "CamUI_FollowPartMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_FollowGeometryMove.hxx"

namespace Velkor::CamUI {

class FollowPartMove : public FollowGeometryMove {
    CAMUI_CLASS(FollowPartMove)
public:
    Velkor::CamBuilder::FollowGeometryMoveBuilder* CreateBuilder(Velkor::OM::MethodicObject* dataObject) override;
    void CreateComponents(Velkor::OM::MethodicObject* dataObject) override;

    Velkor::OM::UpdateResult update() override;

private:
    void ImplementCreateComponents(Velkor::OM::MethodicObject* dataObject);
};

} // namespace Velkor::CamUI
