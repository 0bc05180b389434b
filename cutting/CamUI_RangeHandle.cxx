/*
 * Keeps a plane, a drag handle and an input box together at one cut level, either a range's or the
 * top's. AttachToRow and AttachToTop place all three through PlaceAt and fill the box. A drag
 * comes in through the observer to update(), which moves them by the distance; a typed value comes
 * in through the box's callbacks. Both leave a handle event that the owner collects with
 * TakeHandleEvent. m_isTopRange decides whether the first number is a depth or a ZC, so it is set
 * before anything is shown.
 */
#include "cutting/CamUI_RangeHandle.hxx"

#include <cmath>

#include "artisan/CutLevel.hxx"
#include "cutting/CamUI_RangeDefinition.hxx"
#include "cutting/CamUI_RangeDisplayPlane.hxx"
#include "cutting/CamUI_RangeList.hxx"
#include "cutting/CamUI_RangeTop.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Handles.hxx"
#include "vellum/Entities.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* RangeHandleDepthLabel = "Range Depth";
constexpr const char* RangeHandleDepthPerCutLabel = "Depth per Cut";
constexpr const char* RangeHandleZcLabel = "ZC";
constexpr int RangeDepthItem = 0;
constexpr int RangeDepthPerCutItem = 1;
constexpr int RangeInputBoxItems = 2;
constexpr int RangeHandleArrow = 1;
constexpr int RangeHandleFont = 1;
constexpr double RangeHandleViewFraction = 0.25;
constexpr double RangeTopZcTolerance = 1e-10;
constexpr int RangeHandleChanged = 2;

// Event 1 is a step of a drag in progress; 2 also moves the handle but is treated as its end.
bool IsRangeDragStep(int event) { return event == 1; }
bool IsRangeDrag(int event) { return event == 1 || event == 2; }

} // namespace

Velkor::CamBuilder::CutLevel* RangeHandle::Builder() const
{
    // Null when there is no builder or when it is not a cut level, so callers test the result.
    return dynamic_cast<Velkor::CamBuilder::CutLevel*>(GetBuilder());
}

// Measured in the current work view, so the length is asked for again at each use and not kept.
double RangeHandle::AskHandleLength() { return 2.0 * DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), RangeHandleViewFraction); }

void RangeHandle::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::CutLevel*>(data);
    // Without a cut-level builder the handle starts at the origin and points along +Z.
    Velkor::Point3 position{0.0, 0.0, 0.0};
    Velkor::Vector3 direction{0.0, 0.0, 1.0};
    if (builder) {
        // The handle works on the builder it was made on; the builder stays its owner's.
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
        position = builder->GetDisplayOrigin();
        direction = builder->GetNormal();
    }
    CreateInputBox(position);
    const double length = AskHandleLength();
    // The observer comes before the handle that reports to it. It starts at the handle's own
    // length, so a value equal to that length means no movement.
    set_m_rangeObserver(Velkor::UIFW_double_observerFactory::Create(RangeHandleDepthLabel, length));
    set_m_rangeHandle(Velkor::UIFW_linear_handleFactory::Create(nullptr, m_rangeObserver, length, &position, &direction));
    m_rangeHandle->SetFont(RangeHandleFont);
    // The plane comes before its display, which is made from the plane's tag. The handle made this
    // plane itself and deletes it in implement_destroy.
    set_m_tempPlane(Velkor::PLANEFactory::from_point_and_direction(CONTEXT_ask_work_part(), &position, &direction));
    set_m_planeDisplay(RangeDisplayPlaneFactory::Create(OM_ask_object_tag(m_tempPlane)));
    const double origin[3] = {position.x, position.y, position.z};
    if (m_planeDisplay)
        m_planeDisplay->SetHandleOrigin(origin);
}

// Two number items: a depth typed in the first reaches OnDepthEntered, a
// depth per cut typed in the second OnDepthPerCutEntered.
void RangeHandle::CreateInputBox(const Velkor::Point3& position)
{
    MT_item_s items[RangeInputBoxItems];
    const char* labels[RangeInputBoxItems] = {RangeHandleDepthLabel, RangeHandleDepthPerCutLabel};
    // The position in these arrays is the item's index in the box: 0 for the depth, 1 for the
    // depth per cut. AskValues and the Show methods read and write by the same indexes.
    void (*entered[RangeInputBoxItems])(void*) = {&RangeHandle::DepthEnteredCallback, &RangeHandle::DepthPerCutEnteredCallback};
    for (int i = 0; i < RangeInputBoxItems; ++i) {
        MT_initialize_item(&items[i]);
        items[i].type = MT_ITEM_DOUBLE;
        items[i].text = labels[i];
        items[i].callback = entered[i];
        // The callbacks are static and get the handle back through this pointer.
        items[i].clientData = this;
    }
    set_m_gwif(Velkor::UIFW_gwif_dialogFactory::Create(0, items, nullptr, RangeInputBoxItems));
    m_gwif->SetPosition(&position);
}

void RangeHandle::DepthEnteredCallback(void* handle)
{
    if (auto* self = static_cast<RangeHandle*>(handle))
        self->OnDepthEntered();
}

void RangeHandle::DepthPerCutEnteredCallback(void* handle)
{
    if (auto* self = static_cast<RangeHandle*>(handle))
        self->OnDepthPerCutEntered();
}

void RangeHandle::OnDepthEntered()
{
    // The event is recorded before the notification, so the owner finds it when it responds.
    set_m_handleEvent(HandleDepthTyped);
    Velkor::UIFW_events::Notify(this, RangeHandleChanged);
}

void RangeHandle::OnDepthPerCutEntered()
{
    set_m_handleEvent(HandleDepthPerCutTyped);
    Velkor::UIFW_events::Notify(this, RangeHandleChanged);
}

void RangeHandle::AskValues(double* depth, double* depthPerCut)
{
    if (!m_gwif) {
        *depth = m_isTopRange ? m_topZc : 0.0;
        *depthPerCut = 0.0;
        return;
    }
    *depth = m_gwif->AskItemValue(RangeDepthItem);
    *depthPerCut = m_gwif->AskItemValue(RangeDepthPerCutItem);
}

int RangeHandle::TakeHandleEvent(double* depth, double* depthPerCut)
{
    // The values are read and the event copied before the reset; once taken, the same event cannot
    // be applied a second time.
    AskValues(depth, depthPerCut);
    const int event = m_handleEvent;
    ResetHandleEvent();
    return event;
}

void RangeHandle::SetVisible(bool visible)
{
    set_visibility(visible);
    if (m_rangeHandle)
        m_rangeHandle->set_handle_visibility(RangeHandleArrow, visible);
    if (m_gwif)
        m_gwif->set_visibility(visible);
    if (m_planeDisplay)
        m_planeDisplay->set_visibility(visible);
}

void RangeHandle::AttachToRow(RangeDefinition* row)
{
    set_m_isTopRange(false);
    Velkor::CamBuilder::RangeDefinition* range = row ? row->AskRange() : nullptr;
    // A null row, or a row without a range, hides the handle, plane and box together.
    SetVisible(range != nullptr);
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!range || !builder)
        return;
    double display[3];
    double rectangle[12];
    if (AskRangeDisplayPosition(builder, range, display, rectangle)) {
        PlaceAt(display, rectangle);
        ShowRangeValues(range->GetRangeDepth(), range->GetDepthPerCut());
    }
    if (!m_gwif)
        return;
    // Comes after ShowRangeValues, which makes the second item visible again; done earlier, a
    // restricted builder's box would still show a depth per cut.
    if (builder->IsRestricted())
        m_gwif->SetItemVisibility(RangeDepthPerCutItem, false);
    else
        m_gwif->SetItemSensitivity(RangeDepthPerCutItem, RangeList::IsLocalDepthPerCutSensitive(builder));
}

void RangeHandle::AttachToTop(RangeTop* top)
{
    set_m_isTopRange(true);
    SetVisible(top != nullptr);
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!top || !builder)
        return;
    if (m_gwif)
        m_gwif->set_visibility(builder->IsTopDisplayed());
    double point[3];
    double display[3];
    double rectangle[12];
    builder->AskTopPoint(point);
    if (builder->AskDisplayPosition(point, display, rectangle)) {
        PlaceAt(display, rectangle);
        ShowTopValue(builder->GetTopZc());
    }
}

void RangeHandle::ShowRangeValues(double depth, double depthPerCut)
{
    if (!m_gwif)
        return;
    m_gwif->SetItemValue(RangeDepthItem, depth);
    // The label and the second item's visibility are set each time because ShowTopValue changes
    // both on the same box.
    m_gwif->SetItemLabel(RangeDepthItem, RangeHandleDepthLabel);
    m_gwif->SetItemValue(RangeDepthPerCutItem, depthPerCut);
    m_gwif->SetItemVisibility(RangeDepthPerCutItem, true);
}

void RangeHandle::ShowTopValue(double zc)
{
    if (m_gwif) {
        // The top uses the depth item for its ZC and hides the depth per cut, which belongs to
        // ranges only.
        m_gwif->SetItemValue(RangeDepthItem, zc);
        m_gwif->SetItemLabel(RangeDepthItem, RangeHandleZcLabel);
        m_gwif->SetItemVisibility(RangeDepthPerCutItem, false);
    }
    // The stored ZC is written only when it differs by more than 1e-10, so showing the same top
    // again leaves the field alone.
    if (std::fabs(zc - m_topZc) > RangeTopZcTolerance)
        set_m_topZc(zc);
}

void RangeHandle::PlaceAt(const double* point, const double* rectangle)
{
    if (!point || !rectangle)
        return;
    if (m_planeDisplay) {
        m_planeDisplay->set_display_data(point, rectangle);
        m_planeDisplay->SetHandleOrigin(point);
        m_planeDisplay->Preview();
    }
    if (m_tempPlane)
        DSS_HILT_highlight_object(OM_ask_object_tag(m_tempPlane));
    if (m_rangeHandle) {
        // Between the rectangle's first and third corners.
        const Velkor::Point3 middle{(rectangle[0] + rectangle[6]) / 2.0, (rectangle[1] + rectangle[7]) / 2.0,
                                    (rectangle[2] + rectangle[8]) / 2.0};
        m_rangeHandle->SetOrigin(&middle);
        // Back to the neutral length after each placing. update() reads a drag as the difference
        // from this length, so without the reset an earlier movement would be counted again.
        m_rangeHandle->SetValue(AskHandleLength());
    }
    if (m_gwif) {
        // Coordinates 6 to 8 are the rectangle's third corner, which keeps the box away from the
        // handle in the middle.
        const Velkor::Point3 corner{rectangle[6], rectangle[7], rectangle[8]};
        m_gwif->SetPosition(&corner);
    }
    if (m_planeDisplay)
        m_planeDisplay->Highlight(true);
}

void RangeHandle::MoveBy(double distance)
{
    if (!m_planeDisplay || !m_rangeHandle)
        return;
    Velkor::Vector3 direction;
    m_rangeHandle->AskDirection(&direction);
    // The movement as a vector along the handle; it is added to the four corners and to the
    // handle's origin, so they shift without turning.
    const double step[3] = {distance * direction.x, distance * direction.y, distance * direction.z};
    double point[3];
    double rectangle[12];
    m_planeDisplay->AskDisplayData(point, rectangle);
    double handlePoint[3];
    m_planeDisplay->AskHandleOrigin(handlePoint);
    for (int i = 0; i < 3; ++i) {
        for (int corner = 0; corner < 4; ++corner)
            rectangle[corner * 3 + i] += step[i];
        handlePoint[i] += step[i];
    }
    // Nothing is written to the builder here; only the display moves.
    PlaceAt(handlePoint, rectangle);
    Velkor::CamBuilder::CutLevel* builder = Builder();
    // A drag up makes a range shallower and the top higher.
    const double zcChange = builder ? builder->ConvertDistanceToZc(distance) : distance;
    if (m_gwif && !m_isTopRange) {
        // With a depth of 12 in the box, a drag of 2 along the handle shows 10.
        m_gwif->SetItemValue(RangeDepthItem, m_gwif->AskItemValue(RangeDepthItem) - distance);
    } else if (m_gwif) {
        // The top's ZC moves by the converted distance, and the stored copy follows so that
        // GetTopZc agrees with the box.
        const double zc = m_gwif->AskItemValue(RangeDepthItem) + zcChange;
        m_gwif->SetItemValue(RangeDepthItem, zc);
        set_m_topZc(zc);
    } else if (m_isTopRange) {
        set_m_topZc(m_topZc + zcChange);
    }
    set_m_handleEvent(HandleDragged);
}

// A drag step moves the handle only; the end of a drag leaves the handle
// event for the owner, which hears the drag next.
Velkor::OM::UpdateResult RangeHandle::update()
{
    // A missing observer reads as event 0, which is no drag.
    const int event = m_rangeObserver ? m_rangeObserver->ask_event() : 0;
    if (!IsRangeDrag(event))
        return Velkor::OM::UpdateNotHandled;
    // With a length of 50, a handle pulled to 53 moves by 3; PlaceAt then sets it back to the
    // neutral length for the next event.
    MoveBy(m_rangeObserver->ask_value() - AskHandleLength());
    if (!IsRangeDragStep(event))
        return Velkor::OM::UpdateHandled;
    // MoveBy has just marked the handle as dragged. A step clears that mark, so the owner sees a
    // drag only when it ends.
    set_m_handleEvent(HandleNone);
    return Velkor::OM::UpdateNotHandled;
}

// The plane the handle made for its plane graphic goes with it.
void RangeHandle::implement_destroy()
{
    Velkor::PLANE* plane = m_tempPlane;
    // The field is cleared before the plane is deleted, so nothing can reach the deleted plane
    // through it.
    set_m_tempPlane(nullptr);
    if (plane && OM_valid_pointer(plane))
        OM_delete_object(plane);
}

} // namespace Velkor::CamUI
