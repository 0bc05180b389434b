/*
 * Runs the block that offsets a point either along the normal of its face or along a vector the
 * user specifies. InitCreate builds the five widgets and binds all but the point to the offset
 * builder. From then on the arrow and the vector are kept on the same point:
 * SetComponentVisibility refreshes them when the point or the display changes, and update does so
 * when the user acts on a widget. The arrow's direction is stored in the builder, and PlaceVector
 * passes directions on to the vector block. Only one of the two is visible at a time.
 */
#include "pathedit/CamUI_OffsetData.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/EntityQueries.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

// Indexed by the offset type: 0 is the face normal and 1 is OffsetDataSpecifyVector, so the order
// can't change alone.
const char* const OffsetDataTypeChoices[] = {"Normal To Face", "Specify Vector"};
constexpr int OffsetDataSpecifyVector = 1;
// How the point and vector blocks follow the geometry they depend on.
constexpr int OffsetDataSmartUpdate = 2;
// An object whose flags carry this bit skips the logging call in InitCreate.
constexpr unsigned OffsetDataNotLoggedForUndo = 0x4;
constexpr int OffsetDataItemCount = 5;

} // namespace

void OffsetData::InitCreate(Velkor::CamBuilder::OffsetDataBuilder* builder)
{
    if ((GetOmFlags() & OffsetDataNotLoggedForUndo) == 0)
        OM__log(this);
    set_m_builder(builder);
    // Without a builder or a point these defaults stand: the arrow and vector sit at the origin,
    // and the arrow points along +Z unless the builder supplies a direction.
    double at[3] = {0.0, 0.0, 0.0};
    OffsetPoint(at);
    double along[3] = {0.0, 0.0, 1.0};
    if (builder)
        builder->AskOffsetDirection(along);

    Velkor::UICOMP_point* point = Velkor::UICOMP_pointFactory::Create("##31Point", builder ? builder->GetPoint() : 0,
                                                                      OffsetDataSmartUpdate, false);
    // The point block stays hidden, and SetComponentVisibility hides it again on each pass; it
    // still counts as one of the dialog items.
    point->set_visibility(false);
    set_m_point(point);
    set_m_offsetType(Velkor::UICOMP_enumFactory::Create("Offset Direction", 2, OffsetDataTypeChoices));
    Velkor::UICOMP_direction* arrow = Velkor::UICOMP_directionFactory::Create("", true);
    arrow->set_title("Reverse Direction");
    arrow->set_origin(at);
    arrow->set_direction(along);
    set_m_offsetDirection(arrow);
    // No direction of its own until the user gives one: only its place.
    Velkor::UICOMP_vector* vector =
        Velkor::UICOMP_vectorFactory::Create("Specify Offset Vector", 0, OffsetDataSmartUpdate);
    vector->set_origin(at);
    set_m_offsetVector(vector);
    set_m_offsetDistance(Velkor::UICOMP_doubleFactory::Create("Offset Distance", 0.0, 0));
    if (builder) {
        BindShowingHeld(m_offsetType, builder, "offsetType");
        BindShowingHeld(m_offsetDirection, builder, "offsetDirection");
        m_offsetVector->set_parent_builder(builder, "offsetVector");
        BindShowingHeld(m_offsetDistance, builder, "offsetDistance");
    }
    post_init();
}

// On false `at` is left untouched, so callers fill it beforehand if they go on regardless. True
// also proves that m_builder is set, which ShowFaceNormal and ShowKeptDirection rely on.
bool OffsetData::OffsetPoint(double at[3]) const
{
    const Velkor::OM::tag_t point = m_builder ? m_builder->GetPoint() : 0;
    if (!point)
        return false;
    POINT_ask_coordinates(point, at);
    return true;
}

// With no point or no face it returns before touching the arrow or the builder, so the earlier
// direction stays.
bool OffsetData::ShowFaceNormal()
{
    double at[3] = {0.0, 0.0, 0.0};
    if (!OffsetPoint(at))
        return false;
    const Velkor::OM::tag_t face = m_builder->AskFaceDirection();
    if (!face)
        return false;
    double normal[3] = {0.0, 0.0, 1.0};
    DIRR_ask_surf_direction(face, normal);
    m_offsetDirection->set_direction(normal);
    m_offsetDirection->set_origin(at);
    // The builder offsets along what the arrow shows.
    m_builder->StoreFaceDirection(face);
    return true;
}

bool OffsetData::ShowKeptDirection()
{
    double at[3] = {0.0, 0.0, 0.0};
    double kept[3] = {0.0, 0.0, 1.0};
    // The order matters: OffsetPoint has to succeed before m_builder may be dereferenced.
    if (!OffsetPoint(at) || !m_builder->AskOffsetDirection(kept))
        return false;
    m_offsetDirection->set_direction(kept);
    m_offsetDirection->set_origin(at);
    return true;
}

// Each call creates a new direction object, anchored at the offset point or at the origin when
// there is none.
void OffsetData::PlaceVector(const double direction[3])
{
    double at[3] = {0.0, 0.0, 0.0};
    OffsetPoint(at);
    // Shown as a direction of the block's own, which reaches the bound builder.
    m_offsetVector->set_direction_tag(DIRECTION_create(at, direction));
}

void OffsetData::ShowVectorChoice(bool specifyVector)
{
    m_offsetDirection->set_visibility(!specifyVector);
    m_offsetVector->set_visibility(specifyVector);
}

// Pass true when the point has changed, as MoveToPoint does after a pick, and false when the same
// block is merely shown again, as ask_dialog_items does.
void OffsetData::SetComponentVisibility(bool recomputeNormal)
{
    if (!m_offsetType)
        return;
    m_point->set_visibility(false);
    // A missing builder or point ends the test early, and then everything in the block is hidden.
    const bool offsettable = m_builder && m_builder->HasPoint() && m_builder->CanOffsetPoint();
    m_offsetType->set_visibility(offsettable);
    m_offsetDistance->set_visibility(offsettable);
    if (!offsettable) {
        m_offsetDirection->set_visibility(false);
        m_offsetVector->set_visibility(false);
        return;
    }
    const bool specifyVector = m_offsetType->ask_value() == OffsetDataSpecifyVector;
    // With "Specify Vector" held by the builder and an unchanged point, this is skipped and the
    // user's vector stays as it is. With "Normal To Face", or after a new pick, the arrow is
    // refreshed first because the vector may take its direction from it below.
    if (m_builder->GetOffsetType() != OffsetDataSpecifyVector || recomputeNormal) {
        // Shown again on the same point, the arrow keeps the direction the
        // builder keeps (reversed or not); a new point takes its face normal.
        if (recomputeNormal || !ShowKeptDirection())
            ShowFaceNormal();
        double along[3] = {0.0, 0.0, 1.0};
        // A vector the user gave moves with the point; otherwise it starts along the normal.
        if (specifyVector && m_offsetVector->ask_direction_tag() != 0)
            m_offsetVector->ask_direction(along);
        else
            m_offsetDirection->ask_direction(along);
        // Even a vector that keeps its direction is placed anew, because its anchor has to move to
        // the current point.
        PlaceVector(along);
    }
    // What is shown follows the choice, also when the point changed under "Specify Vector".
    ShowVectorChoice(specifyVector);
    if (specifyVector)
        UIFW_ask_uifw()->SetFocus(m_offsetVector);
}

Velkor::OM::UpdateResult OffsetData::update()
{
    if (!m_offsetType)
        return Velkor::OM::UpdateHandled;
    // At most one branch runs per call, the type menu taking precedence over the arrow and the
    // arrow over the vector.
    if (m_offsetType->ask_event()) {
        const bool specifyVector = m_offsetType->ask_value() == OffsetDataSpecifyVector;
        if (specifyVector) {
            double along[3] = {0.0, 0.0, 1.0};
            // Switching to "Specify Vector" starts from the arrow's present direction. If the
            // arrow shows (0, 0, -1) after a reversal, the vector starts as (0, 0, -1) too.
            m_offsetDirection->ask_direction(along);
            PlaceVector(along);
        } else {
            ShowFaceNormal();
        }
        ShowVectorChoice(specifyVector);
    } else if (m_offsetDirection->ask_event()) {
        double along[3] = {0.0, 0.0, 1.0};
        m_offsetDirection->ask_direction(along);
        double at[3] = {0.0, 0.0, 0.0};
        // The reversed arrow is the offset direction the builder keeps.
        if (m_builder && OffsetPoint(at))
            m_builder->StoreFaceDirection(DIRECTION_create(at, along));
        // The hidden vector follows the reversed arrow, even when there is no point and nothing
        // was stored in the builder.
        PlaceVector(along);
    } else if (m_offsetVector->ask_event()) {
        double along[3] = {0.0, 0.0, 1.0};
        m_offsetVector->ask_direction(along);
        // The direction just given is anchored again at the offset point, wherever the user's
        // vector was taken from.
        PlaceVector(along);
    }
    return Velkor::OM::UpdateHandled;
}

// Before InitCreate has made the widgets the count is 0, matching ask_dialog_items, which then
// writes no items.
int OffsetData::ask_num_dialog_items() { return m_offsetType ? OffsetDataItemCount : 0; }

void OffsetData::ask_dialog_items(MT_item_s* items)
{
    if (!m_offsetType)
        return;
    // The number of entries must equal OffsetDataItemCount, which is also the count reported to
    // the dialog.
    Velkor::UICOMP* const widgets[OffsetDataItemCount] = {m_point, m_offsetType, m_offsetDirection, m_offsetVector,
                                                          m_offsetDistance};
    FillChildItems(items, widgets, OffsetDataItemCount);
    // Visibility is settled after the items are filled, with false so that a reversed arrow is not
    // reset to the face normal.
    SetComponentVisibility(false);
}

// Only an object with exactly this class id gets the name; one with another id falls back to the
// base class's answer.
const char* OffsetData::AskBlockName()
{
    return GetClassId() == OffsetDataClassId ? "OffsetDataBuilder" : Velkor::UICOMP::AskBlockName();
}

} // namespace Velkor::CamUI
