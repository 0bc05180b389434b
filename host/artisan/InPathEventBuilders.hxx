// The in-path events of a wire-EDM custom boundary: each a set of
// user-defined events placed along the path at a picked point or at a
// distance from the start or the end, on all passes (pass 0) or on one; and
// the user-defined events a path carries, by name.
//
// Journalled, with tags for objects:
//   "CAM.InPathEventDataBuilder" 11 (builder, &set): the event's own event
//     set, made on first use (0 when the host offers none).
//   "CAM.WedmCustomBoundaryDataBuilder" 3 (builder, &list): the journal list
//     of its event builders; 4 (builder, &event): a new event builder, kept
//     by the boundary builder but in no list until a row list enters it.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "machina/ToolPath.hxx"

namespace Velkor {

// A user-defined event on a path; the name is its event's.
class PATH_ude : public PATH_event {
public:
    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name ? name : ""; }

protected:
    PATH_ude(int memoryType, void* owner) : PATH_event(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
};

extern int PATH_udeClassId;

} // namespace Velkor

namespace Velkor::CamBuilder {

class UdeSet;
class WedmCustomBoundaryDataBuilder;

// The bound widgets of a row write the properties named below; the getters
// read them.
class InPathEventDataBuilder : public CamBuilder {
public:
    static constexpr const char* PassProperty = "pass";
    static constexpr const char* MethodProperty = "method";
    static constexpr const char* DistanceProperty = "distance";
    static constexpr const char* PointProperty = "point";
    // Methods.
    static constexpr int AtPoint = 0;
    static constexpr int DistanceFromStart = 1;
    static constexpr int DistanceFromEnd = 2;
    // The answers of the validity check.
    static constexpr int Complete = 0;
    static constexpr int MissingPoint = 1;
    static constexpr int NegativeDistance = 2;
    static constexpr int PassOutOfRange = 3;

    int GetPass() const;
#ifdef TESSARO_STANDIN
    void SetPass(int pass);
#endif
    int GetMethod() const;
    void SetMethod(int method);
    double GetDistance() const;
    void SetDistance(double distance);
    OM::tag_t GetPoint() const;
    void SetPoint(OM::tag_t point);
    // The tag of the event's path of user-defined events, 0 for none.
    OM::tag_t GetUdeSet() const { return m_udeSet; }
    void SetUdeSet(OM::tag_t path);
    PARAM* GetParamObject() const { return m_param; }
    void SetParamObject(PARAM* param);
    // 0 for a complete event, else what it lacks: a point for method 0, a
    // distance not below 0, a pass the operation has.
    int CheckValidity() const;

#ifdef TESSARO_STANDIN
    // The event set "CAM.InPathEventDataBuilder" 11 answers, made on first
    // use; null while the host offers none.
    UdeSet* EventSet();
    // Stand-in: whether the host offers the event an event set (default yes).
    void set_event_set_offered(bool offered) { m_setOffered = offered; }
#endif

    const char* WidgetProperty(const char* attributeName) const override;
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int IntegerProperty(const char* name) const;
    OM::tag_t m_udeSet = 0;
    PARAM* m_param = nullptr;
    UdeSet* m_set = nullptr;
    bool m_setOffered = true;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// The events an event set of an in-path event offers to add (the in-path
// catalogue): name and label.
const std::vector<std::pair<std::string, std::string>>& in_path_event_catalogue();
// A path of user-defined events named `names`, in that order, owned by
// `owner` (null: none); its events are new events that the path deletes.
Velkor::PATH_entity* make_named_event_path(const std::vector<std::string>& names, Velkor::OM::Object* owner);
// Adds an event of `pass`, `method` and `distance` to the boundary's journal
// list; method 0 gets a new point along Y; `names` non-empty gives it a path
// of events of those names.
Velkor::CamBuilder::InPathEventDataBuilder* add_in_path_event(
    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* boundary, int pass, int method, double distance,
    const std::vector<std::string>& names = {});
#endif
} // namespace artisan
