// The base of the move pages that follow geometry from a start tool position
// to an end: the start point and tool axis, the tool shown there with a
// manipulator (drag the tool and the widgets follow, edit the widgets and
// the tool follows), and the start and end extensions. A subclass makes the
// page's own builder and adds its own widgets.
#pragma once

#include "CamUI_FollowGeometryMove_SchemaRegistrant.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"

namespace Velkor::CamBuilder {
class FollowGeometryMoveBuilder;
}

namespace Velkor::CamUI {

class FollowGeometryMove : public CustomizedMove {
    CAMUI_CLASS(FollowGeometryMove)
public:
    // The page's own builder; none when the host refuses one.
    virtual Velkor::CamBuilder::FollowGeometryMoveBuilder* CreateBuilder(Velkor::OM::MethodicObject* dataObject);
    virtual void CreateComponents(Velkor::OM::MethodicObject* dataObject);
    virtual void OnStartPointChanged(Velkor::OM::UpdateResult& result);
    virtual void OnStartToolAxisChanged(Velkor::OM::UpdateResult& result);
    virtual void OnStartToolDisplayMoved(Velkor::OM::UpdateResult& result);

    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;

    Velkor::OM::UpdateResult update() override;
    // The start tool shows with the page; the machine follows it only once its point and axis are set.
    void set_visibility(bool visible) override;

protected:
    // Whether a point block and an axis block both hold a value.
    static bool BothSet(Velkor::UICOMP_point* pointBlock, Velkor::UICOMP_vector* axisBlock);
    // The page's builder of class B from "CAM.MoveCollection" `collectionOperation`; null when refused.
    template <class B>
    static B* MakeFollowBuilder(Velkor::OM::MethodicObject* dataObject, int collectionOperation)
    {
        Velkor::CamBuilder::MoveBuilder* made = MovePageMotion::MakePageBuilder(dataObject, collectionOperation);
        if (!made)
            return nullptr;
        auto* builder = dynamic_cast<B*>(made);
        if (!builder)
            ERROR_internal(__FILE__, __LINE__, "Bad MoveBuilder Object");
        return builder;
    }
    // A point block and a vector block bound to the builder's properties as the follow pages show them.
    static Velkor::UICOMP_point* MakePointBlock(const char* label, Velkor::OM::tag_t point,
                                                Velkor::CamBuilder::MoveBuilder* builder, const char* property);
    static Velkor::UICOMP_vector* MakeAxisBlock(const char* label, Velkor::OM::tag_t axis,
                                                Velkor::CamBuilder::MoveBuilder* builder, const char* property);
    // Whether a block holds a point or a direction, and which.
    static bool AskBlockPoint(Velkor::UICOMP_point* block, Velkor::Point3* point);
    static bool AskBlockAxis(Velkor::UICOMP_vector* block, Velkor::Vector3* axis);
    // The axis block shows its direction at `point`, along `axis`.
    static void PlaceAxisBlock(Velkor::UICOMP_vector* block, const Velkor::Point3& point, const Velkor::Vector3& axis);
    static Velkor::Vector3 DisplayAxis(ToolDisplayDynamic* display);
    static Velkor::Point3 ManipulatorOrigin(ToolDisplayDynamic* display);
    // The point block takes `point`, written to its builder.
    static void SetBlockPoint(Velkor::UICOMP_point* block, const Velkor::Point3& point);
    // Reports a follow page made without its builder when the host checks.
    static void ReportNoBuilder(int line, const char* message);

private:
    void ImplementCreateComponents(Velkor::OM::MethodicObject* dataObject);
};

} // namespace Velkor::CamUI
