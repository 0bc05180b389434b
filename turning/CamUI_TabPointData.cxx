/*
 * Drives one row of widgets over a tab point builder. InitCreate stores the builder and the seed
 * flag, the widget tree is made on that builder, and set_default_configuration then supplies
 * choices, labels and, unless the row is a seed, the builder's values. From then on update answers
 * widget events: it copies picked points, switches the texts and fields that depend on the method,
 * and moves the focus. The three graphics labels are state shared by implement_init, SetLabels,
 * ShowLabels and DeleteLabels, and may be null between a delete and the next SetLabels.
 */
#include "turning/CamUI_TabPointData.hxx"

#include <string>

#include "artisan/WedmBoundaryBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Preview.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/System.hxx"
#include "operations/CamUI_DisplayLabel.hxx"

namespace Velkor::CamUI {

namespace {

// Must match the field array in ask_dialog_items, since callers learn the item count from
// ask_num_dialog_items.
constexpr int TabPointDialogItems = 6;
// Host values: a plain point of the part, the extraction that copies it,
// and the selection scope of the point fields.
constexpr int TabPointPartPointState = 3;
constexpr int TabPointExtractMode = 2;
constexpr int TabPointSelectionScope = 3;

const char* TabPointFirstThreadChoice(int method)
{
    return method == TabPointData::PointAndTabWidth ? "Same as Tab Point" : "Same as Tab Start Point";
}

const char* TabPointStartLabel(int method)
{
    return method == TabPointData::PointAndTabWidth ? "Specify Point" : "Specify Start Point";
}

// The texts that follow the tab method: the start point's label and the
// first thread choice.
void TabPointShowMethodTexts(Velkor::UICOMP_point* start, Velkor::UICOMP_enum* thread, int method)
{
    // Either widget may be null, so a caller can refresh one text without the other.
    if (start)
        start->set_label(TabPointStartLabel(method));
    if (thread) {
        // Just the first choice changes with the method; "User Defined" stays at index 1, which
        // UserDefinedThread relies on.
        const char* const choices[] = {TabPointFirstThreadChoice(method), "User Defined", "Thread at Lead in"};
        thread->set_titles(3, choices);
    }
}

bool TabPointHoldsPoint(Velkor::UICOMP_point* field) { return field && field->ask_point_tag() != 0; }

// A plain point of the part that the user picked is copied, so that the
// field does not hold the user's own point.
void TabPointCopyPickedPoint(Velkor::UICOMP_point* field)
{
    // The event test limits the copy to a field that fired in this update, so untouched fields
    // keep the points they have.
    if (!field || !field->ask_event())
        return;
    const Velkor::OM::tag_t point = field->ask_point_tag();
    if (!point || RM_ask_entity_state(point) != TabPointPartPointState || SO_is_so(point))
        return;
    // When no copy results (tag 0), the field keeps the picked point.
    if (const Velkor::OM::tag_t copy = POINT_create_extract(point, TabPointExtractMode, point, 0))
        field->set_point_tag(copy);
}

} // namespace

void TabPointData::InitCreate(Velkor::CamBuilder::TabPointDataBuilder* builder, bool seed)
{
    // Both members are set before init, because implement_init returns early without m_builder and
    // set_default_configuration reads m_seed.
    set_m_builder(builder);
    set_m_seed(seed);
    init(builder);
    post_init();
}

// A row without a tab point builder has no widgets. The labels are made
// before the tree, which would otherwise make them without their window.
void TabPointData::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!m_builder || data != static_cast<Velkor::OM::MethodicObject*>(m_builder))
        return;
    // The labels start at the origin; SetLabels gives each its text and place once the matching
    // field holds a point.
    set_m_startPointlabel(DisplayLabelFactory::Create("", 0.0, 0.0, 0.0));
    set_m_endPointlabel(DisplayLabelFactory::Create("", 0.0, 0.0, 0.0));
    set_m_threadPointlabel(DisplayLabelFactory::Create("", 0.0, 0.0, 0.0));
    create_tree(data, true);
    // The row list enters the row's builder into its journal list; the
    // boundary builder, not the row, keeps it.
    set_delete_builder_on_destroy(false);
    SetBuilder(m_builder);
}

void TabPointData::ClearParentBuilders() {}

// Reads the widget, not the builder; without a widget the method counts as StartAndEndPoint.
int TabPointData::GetTabMethod() { return m_tabMethod ? m_tabMethod->ask_value() : StartAndEndPoint; }

double TabPointData::GetTabWidth() { return m_tabWidth ? m_tabWidth->ask_value() : 0.0; }

void TabPointData::UpdateVisibility()
{
    if (!m_tabMethod)
        return;
    const bool withWidth = GetTabMethod() == PointAndTabWidth;
    if (m_endPoint)
        m_endPoint->set_visibility(!withWidth);
    if (m_tabWidth)
        m_tabWidth->set_visibility(withWidth);
    // A missing thread method widget makes the condition false, so the thread point is hidden
    // rather than left as it was.
    if (m_tabThreadPoint)
        m_tabThreadPoint->set_visibility(m_tabThreadMethod && m_tabThreadMethod->ask_value() == UserDefinedThread);
}

void TabPointData::SetLabels(const char* name)
{
    struct Labelled {
        Velkor::UICOMP_point* field;
        DisplayLabel* label;
        // The setter is carried as a member pointer so that a label created in the loop lands in
        // the right member.
        void (TabPointData::*keep)(DisplayLabel*);
        const char* suffix;
    };
    const Labelled points[] = {{m_startPoint, m_startPointlabel, &TabPointData::set_m_startPointlabel, "Start"},
                               {m_endPoint, m_endPointlabel, &TabPointData::set_m_endPointlabel, "End"},
                               {m_tabThreadPoint, m_threadPointlabel, &TabPointData::set_m_threadPointlabel, "Thread"}};
    for (const Labelled& point : points) {
        // A field without a point is skipped, so its label and title keep their former text.
        if (!TabPointHoldsPoint(point.field))
            continue;
        // A null name counts as empty. The name "Tab 1" gives "Tab 1 - Start" for the start point.
        const std::string text = std::string(name ? name : "") + " - " + point.suffix;
        double position[3] = {0.0, 0.0, 0.0};
        point.field->ask_point(position);
        // An existing label is moved and its window shown; a missing one, as after DeleteLabels,
        // is created at the point and kept.
        if (point.label) {
            point.label->SetText(text.c_str(), position);
            if (Velkor::UIFW_gwif_dialog* window = point.label->GetLabelDialog())
                window->set_visibility(true);
        } else {
            (this->*point.keep)(DisplayLabelFactory::Create(text.c_str(), position[0], position[1], position[2]));
        }
        point.field->set_title(text.c_str());
    }
}

void TabPointData::ShowLabels(bool show)
{
    // The start label takes part unconditionally, the other two only while their field holds a
    // point. A label left out keeps its current window state, whatever was asked.
    const struct {
        DisplayLabel* label;
        bool shown;
    } labels[] = {{m_startPointlabel, true},
                  {m_endPointlabel, TabPointHoldsPoint(m_endPoint)},
                  {m_threadPointlabel, TabPointHoldsPoint(m_tabThreadPoint)}};
    for (const auto& entry : labels)
        if (entry.label && entry.shown)
            if (Velkor::UIFW_gwif_dialog* window = entry.label->GetLabelDialog())
                window->set_visibility(show);
}

void TabPointData::DeleteLabels()
{
    for (DisplayLabel* label : {m_startPointlabel, m_endPointlabel, m_threadPointlabel})
        if (label)
            OM_delete_object(label);
    // The members are cleared because their objects are gone; a null member also tells SetLabels
    // to create a new label.
    set_m_startPointlabel(nullptr);
    set_m_endPointlabel(nullptr);
    set_m_threadPointlabel(nullptr);
}

void TabPointData::set_default_configuration()
{
    CamListItem::set_default_configuration();
    Velkor::CamBuilder::TabPointDataBuilder* builder = m_builder;
    if (!builder || !m_tabMethod)
        return;
    // A seed row gets the same choices and labels, but its widgets keep their own values.
    const bool fromBuilder = !m_seed;
    const char* const methods[] = {"Start and End Point", "Point and Tab Width"};
    m_tabMethod->set_label("Method");
    // The order of the choices must match StartAndEndPoint (0) and PointAndTabWidth (1), because
    // the index is used as the method.
    m_tabMethod->set_choices(2, methods);
    // The host made the fields on B, bound: showing them what B holds writes nothing.
    if (fromBuilder)
        ShowHeldUnwritten(m_tabMethod, builder, m_tabMethodAttId,
                          [&] { m_tabMethod->set_value(builder->GetTabMethod()); });
    // The texts follow the method the row displays: the builder's for an ordinary row, the
    // widget's for a seed.
    const int method = fromBuilder ? builder->GetTabMethod() : GetTabMethod();
    if (m_tabThreadMethod) {
        const char* const threads[] = {TabPointFirstThreadChoice(method), "User Defined", "Thread at Lead in"};
        m_tabThreadMethod->set_label("Tab Thread Point");
        m_tabThreadMethod->set_choices(3, threads);
        if (fromBuilder)
            ShowHeldUnwritten(m_tabThreadMethod, builder, m_tabThreadMethodAttId,
                              [&] { m_tabThreadMethod->set_value(builder->GetTabThreadMethod()); });
    }
    // The thread widget is passed as null because its choices were already set above.
    TabPointShowMethodTexts(m_startPoint, nullptr, method);
    if (m_endPoint)
        m_endPoint->set_label("##02Specify End Point");
    if (m_tabThreadPoint)
        m_tabThreadPoint->set_label("Specify Tab Thread Point");
    const struct {
        Velkor::UICOMP_point* field;
        const Velkor::OM::AttributeId& attribute;
        Velkor::OM::tag_t point;
    } points[] = {{m_startPoint, m_startPointAttId, builder->GetStartPoint()},
                  {m_endPoint, m_endPointAttId, builder->GetEndPoint()},
                  {m_tabThreadPoint, m_tabThreadPointAttId, builder->GetTabThreadPoint()}};
    for (const auto& entry : points) {
        if (!entry.field)
            continue;
        entry.field->SetAllowApparentIntersection(true);
        entry.field->set_scope(TabPointSelectionScope);
        // A zero tag means the builder has no such point, and the field is left alone.
        if (fromBuilder && entry.point)
            ShowHeldUnwritten(entry.field, builder, entry.attribute,
                              [&] { entry.field->set_point_tag(entry.point); });
    }
    if (m_tabWidth) {
        m_tabWidth->set_title(nat110("Tab Width"));
        m_tabWidth->set_label("Tab Width");
        if (fromBuilder)
            ShowHeldUnwritten(m_tabWidth, builder, m_tabWidthAttId,
                              [&] { m_tabWidth->set_value(builder->GetTabWidth()); });
    }
    // Runs last because it reads the method and thread method widgets, whose values are set above.
    UpdateVisibility();
}

// Every field is looked at, not only the first that fired.
Velkor::OM::UpdateResult TabPointData::update()
{
    if (!m_builder || !m_tabMethod)
        return Velkor::OM::UpdateNotHandled;
    DSS_TEMP_erase_temp_display(0);
    // Points are copied before the method events are handled, so this happens even when no choice
    // changed.
    for (Velkor::UICOMP_point* field : {m_startPoint, m_endPoint, m_tabThreadPoint})
        TabPointCopyPickedPoint(field);
    if (m_tabMethod->ask_event()) {
        TabPointShowMethodTexts(m_startPoint, m_tabThreadMethod, GetTabMethod());
        UpdateVisibility();
        if (m_startPoint)
            UIFW_ask_uifw()->SetFocus(m_startPoint);
    }
    // Comes after the method branch, so if both widgets fired and "User Defined" is chosen, the
    // focus ends on the thread point.
    if (m_tabThreadMethod && m_tabThreadMethod->ask_event()) {
        UpdateVisibility();
        if (m_tabThreadMethod->ask_value() == UserDefinedThread && m_tabThreadPoint)
            UIFW_ask_uifw()->SetFocus(m_tabThreadPoint);
    }
    return Velkor::OM::UpdateHandled;
}

int TabPointData::ask_num_dialog_items() { return m_tabMethod ? TabPointDialogItems : 0; }

// The caller's array needs room for six items; without widgets nothing is written, in line with
// the count of 0 from ask_num_dialog_items.
void TabPointData::ask_dialog_items(MT_item_s* items)
{
    if (!m_tabMethod)
        return;
    // The array order is the order of the items in the dialog, with the width between the end
    // point and the thread method.
    Velkor::UICOMP* const fields[TabPointDialogItems] = {m_tabMethod, m_startPoint,      m_endPoint,
                                                         m_tabWidth,  m_tabThreadMethod, m_tabThreadPoint};
    FillChildItems(items, fields, TabPointDialogItems);
}

} // namespace Velkor::CamUI
