// The member data of a wire-EDM custom boundary: its tab points, each on a
// builder of its own, and its cut order; and the list of those member data
// that a wire-EDM operation carries, one element a custom boundary.
//
// Journalled, with tags for objects:
//   "CAM.WedmCustomBoundaryDataBuilder" 1 (builder, &list): the journal list
//     of its tab point builders; 2 (builder, &tab): a new tab point builder,
//     kept by the boundary builder but in no list until a row list enters it.
//   "CAM.WedmCutOrderBuilder" 2 (builder, order): the cut order.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {
class WedmPointDefinitionBuilder;
}

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

// One tab: a start and an end point (method 0) or one point and a width
// (method 1), and where the wire is threaded for it (thread method 0 at the
// tab's point, 1 at a point of the user's, 2 at the lead-in). The bound
// widgets of a row write the properties named below; the getters read them.
class TabPointDataBuilder : public CamBuilder {
public:
    static constexpr const char* TabMethodProperty = "tab_method";
    static constexpr const char* TabThreadMethodProperty = "tab_thread_method";
    static constexpr const char* TabWidthProperty = "tab_width";
    static constexpr const char* StartPointProperty = "start_point";
    static constexpr const char* EndPointProperty = "end_point";
    static constexpr const char* TabThreadPointProperty = "tab_thread_point";
    // The answers of the validity check.
    static constexpr int Complete = 0;
    static constexpr int MissingStartPoint = 1;
    static constexpr int MissingEndPoint = 2;
    static constexpr int MissingWidth = 3;
    static constexpr int MissingThreadPoint = 4;

    int GetTabMethod() const;
    void SetTabMethod(int method);
    int GetTabThreadMethod() const;
    void SetTabThreadMethod(int method);
    double GetTabWidth() const;
    void SetTabWidth(double width);
    OM::tag_t GetStartPoint() const;
#ifdef TESSARO_STANDIN
    void SetStartPoint(OM::tag_t point);
#endif
    OM::tag_t GetEndPoint() const;
    void SetEndPoint(OM::tag_t point);
    OM::tag_t GetTabThreadPoint() const;
    void SetTabThreadPoint(OM::tag_t point);
    // 0 for a complete tab, else what it lacks (a point its methods need,
    // or a positive width).
    int CheckValidity() const;

    const char* WidgetProperty(const char* attributeName) const override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int IntegerProperty(const char* name) const;
};

class WedmCutOrderBuilder : public CamBuilder {
public:
    static constexpr int PassFirst = 0;
    static constexpr int RegionFirst = 1;

    int GetCutOrder() const { return m_cutOrder; }
#ifdef TESSARO_STANDIN
    void SetCutOrder(int order);
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_cutOrder = PassFirst;
};

class InPathEventDataBuilder;

class WedmCustomBoundaryDataBuilder : public CamBuilder {
public:
    // In-path events (artisan/InPathEventBuilders.cxx): the journal list of
    // the boundary's event builders, in order; a new event builder, on the
    // boundary's parameter object, kept by this builder until it goes.
    UICOMPJA_list* GetInPathEventList();
#ifdef TESSARO_STANDIN
    InPathEventDataBuilder* CreateInPathEvent();
    int in_path_events_made() const { return static_cast<int>(m_madeEvents.size()); }
    // Stand-in: whether the host offers its events, those there are and
    // those to come, an event set (default yes).
    void set_in_path_event_sets_offered(bool offered);
#endif

    // The journal list of the boundary's tab point builders, in tab order.
    UICOMPJA_list* GetTabPointList();
#ifdef TESSARO_STANDIN
    // The tab point builders of the journal list that live, in its order.
    std::vector<TabPointDataBuilder*> GetTabPoints();
    // A new tab point builder, kept by this builder until it goes.
    TabPointDataBuilder* CreateTabPoint();
#endif
    WedmCutOrderBuilder* GetWedmCutOrderBuilder();

    // The boundary's control points, each made on first use on the
    // boundary's parameter object, without a wire axis.
    WedmPointDefinitionBuilder* GetRetractPointBuilder();
    WedmPointDefinitionBuilder* GetThreadHolePointBuilder();
    WedmPointDefinitionBuilder* GetLeadInPointBuilder();
    WedmPointDefinitionBuilder* GetLeadOutPointBuilder();

    PARAM* GetParamObject() const { return m_param; }
    void SetParamObject(PARAM* param) { m_param = param; }

#ifdef TESSARO_STANDIN
    // Stand-in: how many tab point builders it made (the seed row's too).
    int tab_points_made() const { return static_cast<int>(m_made.size()); }
#endif

    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    // The control points: retract, thread hole, lead in, lead out.
    WedmPointDefinitionBuilder* m_controlPoints[4] = {};
    WedmPointDefinitionBuilder* ControlPointBuilder(int which);

    UICOMPJA_list* m_tabPoints = nullptr;
    WedmCutOrderBuilder* m_cutOrder = nullptr;
    std::vector<OM::tag_t> m_made;
    PARAM* m_param = nullptr;
    UICOMPJA_list* m_inPathEvents = nullptr;
    std::vector<OM::tag_t> m_madeEvents;
    bool m_eventSetsOffered = true;
    void DestroyInPathEvents();
};
extern int WedmCustomBoundaryDataBuilderClassId;

// The member data of an operation's custom boundaries, one element a
// boundary, in boundary order; the list owns its elements.
class WedmCustomBoundaryDataList : public OM::TaggedObject {
public:
    int Size() const { return static_cast<int>(m_elements.size()); }
    // The element at `index`, null outside the list.
    WedmCustomBoundaryDataBuilder* At(int index) const;
    // Takes `element` (null: nothing).
    void Append(WedmCustomBoundaryDataBuilder* element);

    void cascade_destroy() override;

protected:
    WedmCustomBoundaryDataList(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<WedmCustomBoundaryDataBuilder*> m_elements;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// A row builder's property as a whole number or a number (0 while it holds neither).
int property_as_integer(const Velkor::JAX_BASE_BUILDER::PropertyValue& value);
double property_as_number(const Velkor::JAX_BASE_BUILDER::PropertyValue& value);
// New objects with no owner; whoever asks deletes them.
Velkor::CamBuilder::TabPointDataBuilder* make_tab_point_data_builder();
Velkor::CamBuilder::WedmCutOrderBuilder* make_wedm_cut_order_builder();
// Adds a complete tab point of `method` (0 start and end point, 1 point and
// width), `width` and `thread` method to the boundary's journal list; its
// points are new points along X, one tab after another.
Velkor::CamBuilder::TabPointDataBuilder* add_complete_tab(Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* boundary,
                                                          int method, double width, int thread = 0);
// A boundary builder with `tabs` complete tab points of `method` and
// `width`, thread method 0.
Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* make_wedm_custom_boundary_data(int tabs, int method, double width,
                                                                                  Velkor::PARAM* param = nullptr);
// A list of one boundary made as above (or none with `boundaries` 0).
Velkor::CamBuilder::WedmCustomBoundaryDataList* make_wedm_custom_boundary_data_list(int boundaries = 0, int tabs = 0,
                                                                                   int method = 0, double width = 0.0,
                                                                                   Velkor::PARAM* param = nullptr);
#endif
} // namespace artisan
