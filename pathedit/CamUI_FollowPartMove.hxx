// The "Follow Part Offset" page: the tool follows an offset of the part from
// the start point, in the direction the handle shows. The page draws the
// offset it follows while it shows, and finds where the start tool meets it.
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
    void OnStartPointChanged(Velkor::OM::UpdateResult& result) override;
    void OnStartToolAxisChanged(Velkor::OM::UpdateResult& result) override;
    void OnStartToolDisplayMoved(Velkor::OM::UpdateResult& result) override;

    Velkor::OM::UpdateResult update() override;
    void set_visibility(bool visible) override;
    // The start point or axis taking the focus shows the start frame, the machine following.
    void focus_notify(Velkor::OM::Object* child, bool gained) override;

    // The offset drawn now, null when none.
    RING_header_s* GetOffsetSection() const { return m_offsetSection; }

    // Where the start tool meets the offset: `found` false without a ring or
    // on an empty one; `hasPoint` false when none could be computed.
    struct StartFrame {
        bool found = false;
        bool hasPoint = false;
        Velkor::Point3 point;
        Velkor::Vector3 direction;
    };
    StartFrame ComputeStartFrame();
    // The handle and the start tool at the start frame; `refresh` makes the offset ring anew first.
    void UpdateStartFrame(bool refresh);

private:
    void ImplementCreateComponents(Velkor::OM::MethodicObject* dataObject);
    // A new move after a rotary-point move starts where that move put the tool.
    void Initialize(Velkor::OM::MethodicObject* dataObject);
    void RefreshOffsetSection();
    void DeleteOffsetSection();
    void DrawStartFrameCandidates(const std::vector<std::array<double, 3>>& points);
    static void DrawOffsetSection(void* page);
};

} // namespace Velkor::CamUI
