/*
 * Keeps three views of the top level in step with the cut-level builder: the selected object, the
 * ZC field and the handles in the graphics window. User events enter through update(), which tests
 * the widgets one after another, passes the change on and records its kind in m_updateType for the
 * dialog to read and reset. An object and a typed or dragged ZC exclude each other, so taking a ZC
 * empties the selection. The focus overrides decide when the top becomes the builder's current
 * element, and RefreshDisplay() redraws the handles from the builder's state.
 */
#include "cutting/CamUI_RangeTop.hxx"

#include <cmath>

#include "artisan/CutLevel.hxx"
#include "blocks/Selection.hxx"
#include "cutting/CamUI_CutLevelJournal.hxx"
#include "cutting/CamUI_RangeDefinition.hxx"
#include "cutting/CamUI_RangeHandle.hxx"
#include "cutting/CamUI_RangePlaneHandle.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "kernos/Error.hxx"
#include "numera/Tolerance.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

constexpr double TopTriangleSize = 0.5;
constexpr const char* TopTriangleDescription = "Top Level";
constexpr const char* TopNotNormalDatumPlane = "The datum plane must be normal to the current tool axis.";
// Reason passed to Notify, numbered apart from RangeTopUpdate, where 2 means TopObjectSelected.
constexpr int TopChangedNotice = 2;

} // namespace

// Both handles exist before init() runs, and a null builder leaves the component without either.
// The selection and the ZC visibility are filled between init() and post_init() from the builder's
// present state, and each widget is tested first because it may be absent.
void RangeTop::InitCreate(Velkor::CamBuilder::CutLevel* builder)
{
    if (!builder) {
        ERROR_note(__FILE__, __LINE__, "Range Top class received no builder object.");
        return;
    }
    set_m_rangeHandle(RangeHandleFactory::Create(builder));
    double matrix[9];
    builder->GetOrientation(matrix);
    static constexpr double origin[3] = {0.0, 0.0, 0.0};
    set_m_triangleHandle(RangePlaneHandleFactory::Create(origin, matrix, TopTriangleSize));
    if (m_triangleHandle) {
        m_triangleHandle->set_description(TopTriangleDescription);
        m_triangleHandle->RegisterRedraw();
    }
    init(builder);
    if (m_topSelection && builder->GetTopLevelObject())
        m_topSelection->insert(builder->GetTopLevelObject());
    if (m_topZc)
        m_topZc->set_visibility(builder->IsTopDisplayed());
    post_init();
}

// The host builds the widgets on the builder: the ZC field shows and takes the top's ZC.
void RangeTop::implement_init(Velkor::OM::MethodicObject* data)
{
    if (auto* builder = dynamic_cast<Velkor::CamBuilder::CutLevel*>(data)) {
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    }
    create_tree(data, true);
}

Velkor::CamBuilder::CutLevel* RangeTop::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::CutLevel*>(GetBuilder());
}

void RangeTop::set_default_configuration()
{
    UICOMP::set_default_configuration();
    ConfigureLevelSelection(m_topSelection);
    if (m_topZc)
        m_topZc->set_label("ZC");
}

// Makes the selection mirror the builder. It is emptied first, so a builder without a top object
// leaves it empty.
void RangeTop::SelectTopObject()
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_topSelection)
        return;
    m_topSelection->remove_all();
    if (builder && builder->GetTopLevelObject())
        m_topSelection->insert(builder->GetTopLevelObject());
}

// Takes the last selected object, so a newer pick wins over an older one. A datum plane that is
// not normal to the tool axis is turned down before anything is journalled, and the selection goes
// back to the builder's object. When the journalled call returns non-zero, the update type stays
// as it was, so the dialog sees no change of the top.
Velkor::OM::UpdateResult RangeTop::SelectionChanged()
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    const Velkor::OM::tag_t object = m_topSelection->ask_object(m_topSelection->ask_count() - 1);
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    if (object) {
        int type = 0;
        RM_ask_entity_type_and_subtype(object, &type, nullptr);
        if (type == RM_DATUM_PLANE_TYPE && !builder->IsNormalToToolAxis(object)) {
            UIFW_ask_uifw()->ShowError(TopNotNormalDatumPlane);
            SelectTopObject();
            return Velkor::OM::UpdateNotHandled;
        }
    }
    if (const int refused = JournalCutLevel(builder, Velkor::CamBuilder::CutLevelSetTopObject, {object})) {
        ReportOnDialog(this, refused);
        return Velkor::OM::UpdateHandled;
    }
    set_m_updateType(object ? TopObjectSelected : TopChanged);
    return Velkor::OM::UpdateHandled;
}

// The first widget with an event ends the call, so the order of the tests is their priority. A
// range handle event counts as handled only if it was a typed depth or a drag and
// ApplyHandleDepth() really moved the top.
Velkor::OM::UpdateResult RangeTop::update()
{
    if (m_topSelection && m_topSelection->ask_event())
        return SelectionChanged();
    if (m_topZc && m_topZc->ask_event()) {
        set_m_updateType(TopChanged);
        if (m_topSelection)
            m_topSelection->remove_all();
        return Velkor::OM::UpdateHandled;
    }
    if (m_rangeHandle && m_rangeHandle->ask_event()) {
        double zc = 0.0;
        double unused = 0.0;
        const int event = m_rangeHandle->TakeHandleEvent(&zc, &unused);
        const bool applied = (event == HandleDepthTyped || event == HandleDragged) && ApplyHandleDepth(zc);
        return applied ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    }
    if (m_triangleHandle && m_triangleHandle->ask_event() == Velkor::UIFW_EVENT_CHANGED)
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

// A value within the length tolerance of the present ZC is no change: it returns false and keeps
// the selected object. Otherwise the object is dropped, since the level now comes from a number.
bool RangeTop::ApplyHandleDepth(double value)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!builder || std::fabs(value - builder->GetTopZc()) <= EQ_ask_length_tolerance())
        return false;
    set_m_updateType(TopChanged);
    if (m_topZc)
        m_topZc->set_value(value);
    if (m_topSelection)
        m_topSelection->remove_all();
    return true;
}

void RangeTop::RefreshDisplay()
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    const bool current = builder && builder->IsTopCurrent();
    ShowRangeHandle(current);
    ShowPlaneHandle(true, current);
}

// Passing false does nothing, and a top that is already current sends no second notice. The
// builder is switched before Notify, so a listener that asks it finds the top current.
void RangeTop::MakeTopCurrent(bool current)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!current || !builder || builder->IsTopCurrent())
        return;
    builder->SetTopCurrent();
    set_m_updateType(TopMadeCurrent);
    Velkor::UIFW_events::Notify(this, TopChangedNotice);
}

void RangeTop::ShowRangeHandle(bool show)
{
    const Velkor::OM::tag_t object = m_topSelection ? m_topSelection->ask_object(m_topSelection->ask_count() - 1) : 0;
    if (!show) {
        if (m_rangeHandle)
            m_rangeHandle->AttachToTop(nullptr);
        if (object)
            SEL_highlight_single(object, false);
        return;
    }
    if (m_rangeHandle)
        m_rangeHandle->AttachToTop(this);
    if (m_triangleHandle)
        mtStatusAreaImmediate(m_triangleHandle->AskDescription());
    if (object)
        SEL_highlight_single(object, true);
}

// The triangle moves only when the builder can give a display position. Otherwise ShowAt() gets a
// null location and leaves it where it is, while font and highlight are still updated.
void RangeTop::ShowPlaneHandle(bool show, bool highlight)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_triangleHandle)
        return;
    double point[3] = {0.0, 0.0, 0.0};
    double display[3];
    double rectangle[12];
    if (builder)
        builder->AskTopPoint(point);
    const bool placed = builder && builder->AskDisplayPosition(point, display, rectangle);
    m_triangleHandle->ShowAt(show, builder && builder->IsTopLineSolid(), placed ? display : nullptr, highlight);
}

// Selects again only if the first selected object differs from the builder's, which spares a
// selection that already agrees.
void RangeTop::on_hijack()
{
    UICOMP::on_hijack();
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_topSelection || !builder)
        return;
    if (m_topSelection->ask_count() > 0 && m_topSelection->ask_object(0) == builder->GetTopLevelObject())
        return;
    SelectTopObject();
}

// When the selection does not hold the focus, it is given the focus and the call ends there. The
// top is made current only on a call that finds the selection already focused.
void RangeTop::focus(bool gained)
{
    UICOMP::focus(gained);
    if (!gained)
        return;
    if (Velkor::UIFW::FindInFocus(this) != m_topSelection) {
        UIFW_ask_uifw()->SetFocus(m_topSelection);
        return;
    }
    MakeTopCurrent(true);
}

// Without keyboard focus inside the component, a visible ZC field is given it first. If the field
// is absent or hidden, the top becomes current at once.
void RangeTop::focus_notify(Velkor::OM::Object* child, bool gained)
{
    UICOMP::focus_notify(child, gained);
    if (!gained)
        return;
    if (!Velkor::UIFW::FindInKeyboardFocus(this) && m_topZc && m_topZc->ask_visibility()) {
        UIFW_ask_uifw()->SetFocus(m_topZc);
        return;
    }
    MakeTopCurrent(true);
}

void RangeTop::implement_keyboard_focus_notify(Velkor::OM::Object*, bool gained)
{
    if (!gained)
        return;
    if (!Velkor::UIFW::FindInFocus(this)) {
        UIFW_ask_uifw()->SetFocus(m_topSelection);
        return;
    }
    MakeTopCurrent(true);
}

} // namespace Velkor::CamUI
