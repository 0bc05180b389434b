// The builders of the turning corner controls and of turning cutter
// compensation. Their values are named properties that bound widgets write;
// only the cutter compensation's tracking point is written through its
// journalled interface ("CAM.Cutcom", operation 1: builder tag, index).
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"

namespace Velkor::CamBuilder {

class InheritableToolDepBuilder;

// "type" (0 roll around, 1 extend, 2 round, 3 break), "radius", "min_angle".
class TurnCornerControlBuilder : public JAX_BUILDER {
public:
    int GetType() const;
    // Whether this builder controls the shallow corners (set by its owner).
    bool IsShallowCorner() const { return m_shallow; }
#ifdef TESSARO_STANDIN
    void SetShallowCorner(bool shallow) { m_shallow = shallow; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_shallow = false;
};
extern int TurnCornerControlBuilderClassId;

// "type" (0 extend, 1 round), "radius_option" (0 specify, 1 tool radius,
// 2 add to tool radius), "radius".
class TurnConcaveCornerControl : public JAX_BUILDER {
public:
    int GetType() const;
    int GetRadiusOption() const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnConcaveCornerControlClassId;

// "type" (0 none, 1 all finish passes, 2 final finish pass), "minimum_angle",
// "suppress", "output_plane", "output_contact_point", the minimum move and
// the tracking point among the choices the machine offers.
class Cutcom : public JAX_BUILDER {
public:
    int GetType() const;
#ifdef TESSARO_STANDIN
    bool GetOutputContactPoint() const;
#endif
    InheritableToolDepBuilder* GetMinimumMoveBuilder();
    bool CanOutputContactPoint() const { return m_canOutputContact; }
    bool CanSwitchTrackingPoint() const { return m_canSwitchTracking; }
    int GetTrackingPointType() const { return m_trackingPointType; }
#ifdef TESSARO_STANDIN
    void SetTrackingPointType(int index);
#endif
    // The tracking data choices in memory of SM_alloc, which
    // FreeTrackingPointChoices releases.
    void AskTrackingPointChoices(int* count, char*** texts) const;
    void FreeTrackingPointChoices(int count, char** texts) const;
#ifdef TESSARO_STANDIN
    int TrackingPointChoiceCount() const { return static_cast<int>(m_trackingChoices.size()); }

    // Stand-in set-up.
    void SetCapabilities(bool canOutputContact, bool canSwitchTracking);
    void SetTrackingPointChoices(std::vector<std::string> texts) { m_trackingChoices = std::move(texts); }
#endif
    void SetParamObject(PARAM* param) { m_param = param; }
#ifdef TESSARO_STANDIN
    // How many choice lists were handed out and not released.
    int UnreleasedChoiceLists() const { return m_unreleasedLists; }
#endif
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_canOutputContact = true;
    bool m_canSwitchTracking = true;
    int m_trackingPointType = 0;
    std::vector<std::string> m_trackingChoices{"Contact Point", "Tracking Point"};
    mutable int m_unreleasedLists = 0;
    PARAM* m_param = nullptr;
    BuilderParts m_parts;
};
extern int CutcomClassId;

} // namespace Velkor::CamBuilder
