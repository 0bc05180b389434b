/*
 * Builds the member data of wire-EDM custom boundaries and answers the journalled calls on it. A
 * boundary builder makes its tab list, cut order and control points on first request, and
 * remembers by tag the tab builders it makes. A new tab only joins the boundary's order once its
 * tag is appended to the journal list, so making and listing are separate steps. Tab values live
 * in named properties rather than fields, which lets bound widgets and the getters share them.
 * Destruction runs from the list of boundaries down to each boundary's parts.
 */
#include "artisan/WedmBoundaryBuilders.hxx"

#include <string_view>

#include "artisan/ObjectList.hxx"
#include "artisan/WedmPanelBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The id from registration is kept because create() and is_subclass() below take the class by id,
// not by name.
const int tabPointClass = OM::registry::add_host_class_of<TabPointDataBuilder>(
    "Velkor::CamBuilder::TabPointDataBuilder", "Velkor::CamBuilder::CamBuilder");
const int cutOrderClass = OM::registry::add_host_class_of<WedmCutOrderBuilder>(
    "Velkor::CamBuilder::WedmCutOrderBuilder", "Velkor::CamBuilder::CamBuilder");
const int boundaryClass = OM::registry::add_host_class_of<WedmCustomBoundaryDataBuilder>(
    "Velkor::CamBuilder::WedmCustomBoundaryDataBuilder", "Velkor::CamBuilder::CamBuilder");
const int boundaryListClass = OM::registry::add_host_class_of<WedmCustomBoundaryDataList>(
    "Velkor::CamBuilder::WedmCustomBoundaryDataList", "Velkor::OM::TaggedObject");

// The int exists only so that the lambda runs during static initialisation and installs the
// handlers. The handlers return 1 for a call they refuse and 0 once the cut order is set.
const int boundaryJournal = [] {
    scribe::set_default_handler("CAM.WedmCustomBoundaryDataBuilder", 1, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<WedmCustomBoundaryDataBuilder>(arguments, boundaryClass);
        return scribe::answer_object_tag(arguments, 1, builder ? builder->GetTabPointList() : nullptr);
    });
    scribe::set_default_handler("CAM.WedmCustomBoundaryDataBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<WedmCustomBoundaryDataBuilder>(arguments, boundaryClass);
        // The output slot is checked before CreateTabPoint runs, since that call has a lasting
        // effect: a refused call would otherwise leave a new tab in m_made whose tag nobody
        // received.
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        return scribe::answer_object_tag(arguments, 1, builder->CreateTabPoint());
    });
    scribe::set_default_handler("CAM.WedmCutOrderBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<WedmCutOrderBuilder>(arguments, cutOrderClass);
        // PassFirst (0) and RegionFirst (1) serve as the ends of the accepted range, so an order
        // of 2 or -1 is refused and the builder keeps its old one. A new order value has to lie
        // between them or move an end.
        const int* order = scribe::argument<int>(arguments, 1);
        if (!builder || !order || *order < WedmCutOrderBuilder::PassFirst || *order > WedmCutOrderBuilder::RegionFirst)
            return 1;
        builder->SetCutOrder(*order);
        return 0;
    });
    return 0;
}();

} // namespace

// ---- tab points ---------------------------------------------------------------------

int TabPointDataBuilder::IntegerProperty(const char* name) const
{
    // A property that holds no int, bool or double reads as 0, which for the two method properties
    // means method 0 and for a point means tag 0.
    return artisan::property_as_integer(GetProperty(name));
}

int TabPointDataBuilder::GetTabMethod() const { return IntegerProperty(TabMethodProperty); }

void TabPointDataBuilder::SetTabMethod(int method)
{
    standin::record("TabPointDataBuilder::SetTabMethod", standin::args(this, method));
    SetProperty(TabMethodProperty, method);
}

int TabPointDataBuilder::GetTabThreadMethod() const { return IntegerProperty(TabThreadMethodProperty); }

void TabPointDataBuilder::SetTabThreadMethod(int method)
{
    standin::record("TabPointDataBuilder::SetTabThreadMethod", standin::args(this, method));
    SetProperty(TabThreadMethodProperty, method);
}

double TabPointDataBuilder::GetTabWidth() const { return artisan::property_as_number(GetProperty(TabWidthProperty)); }

void TabPointDataBuilder::SetTabWidth(double width)
{
    standin::record("TabPointDataBuilder::SetTabWidth", standin::args(this, width));
    SetProperty(TabWidthProperty, width);
}

OM::tag_t TabPointDataBuilder::GetStartPoint() const
{
    // Point tags travel through the property as ints, so the getter and setter of each point must
    // cast in matching pairs.
    return static_cast<OM::tag_t>(IntegerProperty(StartPointProperty));
}

void TabPointDataBuilder::SetStartPoint(OM::tag_t point)
{
    standin::record("TabPointDataBuilder::SetStartPoint", standin::args(this, point));
    SetProperty(StartPointProperty, static_cast<int>(point));
}

OM::tag_t TabPointDataBuilder::GetEndPoint() const { return static_cast<OM::tag_t>(IntegerProperty(EndPointProperty)); }

void TabPointDataBuilder::SetEndPoint(OM::tag_t point)
{
    standin::record("TabPointDataBuilder::SetEndPoint", standin::args(this, point));
    SetProperty(EndPointProperty, static_cast<int>(point));
}

OM::tag_t TabPointDataBuilder::GetTabThreadPoint() const
{
    return static_cast<OM::tag_t>(IntegerProperty(TabThreadPointProperty));
}

void TabPointDataBuilder::SetTabThreadPoint(OM::tag_t point)
{
    standin::record("TabPointDataBuilder::SetTabThreadPoint", standin::args(this, point));
    SetProperty(TabThreadPointProperty, static_cast<int>(point));
}

int TabPointDataBuilder::CheckValidity() const
{
    // The checks form one chain and the first lack found is the answer, so a tab missing both its
    // start point and its width answers 1, not 3. The start point is needed whatever the method.
    int answer = Complete;
    // Tab method 0 then needs an end point and method 1 a width; the negated comparison also turns
    // down a NaN width. The thread point matters only for thread method 1. For example, method 1
    // with a start point, width 0.0 and thread method 1 answers 3, and with width 2.0 but no
    // thread point it answers 4.
    if (!blocks::is_point(GetStartPoint()))
        answer = MissingStartPoint;
    else if (GetTabMethod() == 0 && !blocks::is_point(GetEndPoint()))
        answer = MissingEndPoint;
    else if (GetTabMethod() == 1 && !(GetTabWidth() > 0.0))
        answer = MissingWidth;
    else if (GetTabThreadMethod() == 1 && !blocks::is_point(GetTabThreadPoint()))
        answer = MissingThreadPoint;
    standin::record("TabPointDataBuilder::CheckValidity", standin::args(this), std::to_string(answer));
    return answer;
}

const char* TabPointDataBuilder::WidgetProperty(const char* attributeName) const
{
    // Ties the attribute names of a row's widgets to the properties the getters read. A new tab
    // property needs an entry here, or its widget gets null and stays unbound to it.
    static constexpr struct {
        std::string_view attribute;
        const char* property;
    } bound[] = {{"m_tabMethod", TabMethodProperty},     {"m_tabThreadMethod", TabThreadMethodProperty},
                 {"m_tabWidth", TabWidthProperty},       {"m_startPoint", StartPointProperty},
                 {"m_endPoint", EndPointProperty},       {"m_tabThreadPoint", TabThreadPointProperty}};
    // The null test comes before the comparison because a string_view may not be built from a null
    // pointer; a null name falls through to the null answer.
    for (const auto& entry : bound)
        if (attributeName && entry.attribute == attributeName)
            return entry.property;
    return nullptr;
}

// ---- cut order ----------------------------------------------------------------------

void WedmCutOrderBuilder::SetCutOrder(int order)
{
    standin::record("WedmCutOrderBuilder::SetCutOrder", standin::args(this, order));
    // The order is stored as given; the range check sits in the journal handler.
    m_cutOrder = order;
}

// ---- boundary member data -----------------------------------------------------------

UICOMPJA_list* WedmCustomBoundaryDataBuilder::GetTabPointList()
{
    if (!m_tabPoints) {
        m_tabPoints = artisan::make_object_list();
        // A row list attached to it enters the builder of each row it gains.
        m_tabPoints->set_takes_row_builders(true);
    }
    return m_tabPoints;
}

std::vector<TabPointDataBuilder*> WedmCustomBoundaryDataBuilder::GetTabPoints()
{
    // Asking for the list makes it if need be, so a new boundary gives an empty vector. Tags that
    // no longer resolve, or that belong to another class, are left out; the result can thus be
    // shorter than the list and its indexes need not match the list's.
    std::vector<TabPointDataBuilder*> tabs;
    for (OM::tag_t tag : GetTabPointList()->tags()) {
        OM::Object* object = OM_ask_object_of_tag(tag);
        if (object && OM::registry::is_subclass(object->GetClassId(), tabPointClass))
            tabs.push_back(static_cast<TabPointDataBuilder*>(object));
    }
    return tabs;
}

TabPointDataBuilder* WedmCustomBoundaryDataBuilder::CreateTabPoint()
{
    // The tab is created with no owner, so m_made is what ties its lifetime to this boundary. It
    // holds tags instead of pointers, which lets cascade_destroy find out that a tab has already
    // been deleted.
    auto* tab = static_cast<TabPointDataBuilder*>(OM::registry::create(tabPointClass, 1, nullptr));
    m_made.push_back(OM_ask_object_tag(tab));
    standin::record("WedmCustomBoundaryDataBuilder::CreateTabPoint", standin::args(this), standin::describe(tab));
    return tab;
}

WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::ControlPointBuilder(int which)
{
    // The index must be 0 to 3, as the four getters below pass it. The parameter object is read
    // only when the point is made, so SetParamObject has to come before the first request; a later
    // change is not passed on from here.
    if (!m_controlPoints[which])
        m_controlPoints[which] = artisan::make_wedm_point_definition_builder(m_param, 0);
    return m_controlPoints[which];
}

WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetRetractPointBuilder() { return ControlPointBuilder(0); }

WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetThreadHolePointBuilder() { return ControlPointBuilder(1); }

WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetLeadInPointBuilder() { return ControlPointBuilder(2); }

WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetLeadOutPointBuilder() { return ControlPointBuilder(3); }

WedmCutOrderBuilder* WedmCustomBoundaryDataBuilder::GetWedmCutOrderBuilder()
{
    if (!m_cutOrder)
        m_cutOrder = artisan::make_wedm_cut_order_builder();
    return m_cutOrder;
}

// The tab point builders it made, its list and its cut order go with it.
void WedmCustomBoundaryDataBuilder::cascade_destroy()
{
    DestroyInPathEvents();
    std::vector<OM::tag_t> made;
    // Swapping empties m_made before the first delete, so anything that comes back to this builder
    // meanwhile finds no tags of tabs about to go.
    made.swap(m_made);
    for (OM::tag_t tag : made)
        if (OM::Object* tab = OM_ask_object_of_tag(tag))
            OM_delete_object(tab);
    // The list and cut order are held by pointer, so is_live is asked first in case one was
    // deleted elsewhere. The casts give both the one type the braced list needs.
    for (OM::Object* part : {static_cast<OM::Object*>(m_tabPoints), static_cast<OM::Object*>(m_cutOrder)})
        if (part && OM::registry::is_live(part))
            OM_delete_object(part);
    m_tabPoints = nullptr;
    m_cutOrder = nullptr;
    // So do its control points.
    for (WedmPointDefinitionBuilder*& point : m_controlPoints) {
        if (point && OM::registry::is_live(point))
            OM_delete_object(point);
        point = nullptr;
    }
    // The base class comes last, while the parts above are deleted with this builder still whole.
    CamBuilder::cascade_destroy();
}

WedmCustomBoundaryDataBuilder* WedmCustomBoundaryDataList::At(int index) const
{
    return index >= 0 && index < Size() ? m_elements[static_cast<std::size_t>(index)] : nullptr;
}

void WedmCustomBoundaryDataList::Append(WedmCustomBoundaryDataBuilder* element)
{
    if (element)
        m_elements.push_back(element);
}

void WedmCustomBoundaryDataList::cascade_destroy()
{
    // The elements move to a local vector first, leaving the list empty while they are deleted.
    // Liveness is asked just before each delete, so an element that went earlier is skipped.
    std::vector<WedmCustomBoundaryDataBuilder*> elements;
    elements.swap(m_elements);
    for (WedmCustomBoundaryDataBuilder* element : elements)
        if (OM::registry::is_live(element))
            OM_delete_object(element);
    OM::TaggedObject::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {

int property_as_integer(const Velkor::JAX_BASE_BUILDER::PropertyValue& value)
{
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    if (const bool* logical = std::get_if<bool>(&value))
        return *logical ? 1 : 0;
    if (const double* number = std::get_if<double>(&value))
        return static_cast<int>(*number);
    return 0;
}

// Widens an int, so 5 gives 5.0. Unlike the integer reading it has no case for a bool, which gives
// 0.0.
double property_as_number(const Velkor::JAX_BASE_BUILDER::PropertyValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    return 0.0;
}

Velkor::CamBuilder::TabPointDataBuilder* make_tab_point_data_builder()
{
    // The class ids sit in an unnamed namespace, so these makers must stay in the same source file
    // as the registrations.
    return static_cast<Velkor::CamBuilder::TabPointDataBuilder*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::tabPointClass, 1, nullptr));
}

Velkor::CamBuilder::WedmCutOrderBuilder* make_wedm_cut_order_builder()
{
    return static_cast<Velkor::CamBuilder::WedmCutOrderBuilder*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::cutOrderClass, 1, nullptr));
}

Velkor::CamBuilder::TabPointDataBuilder* add_complete_tab(Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* boundary,
                                                          int method, double width, int thread)
{
    Velkor::CamBuilder::TabPointDataBuilder* tab = boundary->CreateTabPoint();
    // The spacing comes from the list size before this tab joins it. The first tab starts at X 0
    // and ends at 5; the second starts at 10, ends at 15 and has its thread point at (10, -5, 0).
    const double along = 10.0 * boundary->GetTabPointList()->Size();
    tab->SetTabMethod(method);
    tab->SetTabThreadMethod(thread);
    tab->SetTabWidth(width);
    const double start[3] = {along, 0.0, 0.0};
    const double end[3] = {along + 5.0, 0.0, 0.0};
    const double threaded[3] = {along, -5.0, 0.0};
    tab->SetStartPoint(blocks::make_point(start, 3, true));
    // Only the points that CheckValidity asks for under these methods are made. The width is set
    // either way, and must be above zero for a method 1 tab to count as complete.
    if (method == 0)
        tab->SetEndPoint(blocks::make_point(end, 3, true));
    if (thread == 1)
        tab->SetTabThreadPoint(blocks::make_point(threaded, 3, true));
    // Appending comes last: it raises the size used for the spacing, and a reader of the list
    // finds the tab already filled in.
    boundary->GetTabPointList()->Append(OM_ask_object_tag(tab));
    return tab;
}

Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* make_wedm_custom_boundary_data(int tabs, int method, double width,
                                                                                  Velkor::PARAM* param)
{
    auto* boundary = static_cast<Velkor::CamBuilder::WedmCustomBoundaryDataBuilder*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::boundaryClass, 1, nullptr));
    // Set before the boundary is handed out, because its control points take the parameter object
    // when they are first made.
    boundary->SetParamObject(param);
    for (int index = 0; index < tabs; ++index)
        add_complete_tab(boundary, method, width);
    return boundary;
}

Velkor::CamBuilder::WedmCustomBoundaryDataList* make_wedm_custom_boundary_data_list(int boundaries, int tabs,
                                                                                   int method, double width,
                                                                                   Velkor::PARAM* param)
{
    auto* list = static_cast<Velkor::CamBuilder::WedmCustomBoundaryDataList*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::boundaryListClass, 1, nullptr));
    // Spacing starts afresh in each boundary, as each has its own tab list: 2 boundaries of 3 tabs
    // give six tabs, at X 0, 10 and 20 in both. They share the one parameter object.
    for (int boundary = 0; boundary < boundaries; ++boundary)
        list->Append(make_wedm_custom_boundary_data(tabs, method, width, param));
    return list;
}

} // namespace artisan
