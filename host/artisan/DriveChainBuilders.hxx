// The builders of the drive chain of a curve/point drive method: the list
// builder over the curve drive's journalled list of item builders, and one
// item builder per "Drive Set": a curve section, a custom cut feed flag
// ("feedrate_flag") and its feed. The journalled "CAM.DmCurveBuilder"
// operation 1 (curve builder tag, section tag, out item builder tag) makes an
// item builder and appends it to the curve drive's list. The host deletes the
// builders it made here at its reset, while they live.
#pragma once

#include "artisan/ProfileCurveBuilders.hxx"

namespace Velkor {
class SC_section;
class UICOMPJA_list;
} // namespace Velkor

namespace Velkor::CamBuilder {

class InheritableFeedBuilder;

class DriveChainItemBuilder : public JAX_BUILDER {
public:
    static constexpr int CreateOperation = 1;

    PARAM* GetParamObject() const { return m_param; }
    void SetParamObject(PARAM* param);
    SC_section* GetScSection() const { return m_section; }
    void SetScSection(SC_section* section);
    bool GetFeedRateFlag() const;
    void SetFeedRateFlag(bool on);
    // The custom cut feed; `which` names the feed (69 the cut feed).
    InheritableFeedBuilder* GetInheritableFeed(int which);
    InheritableFeedBuilder* GetFeedCutBuilder() const { return m_feed; }
    void SetFeedCutBuilder(InheritableFeedBuilder* feed);
    // The builder takes up a change of its custom feed.
    void FeedChanged();

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_param = nullptr;
    SC_section* m_section = nullptr;
    InheritableFeedBuilder* m_feed = nullptr;
};
extern int DriveChainItemBuilderClassId;

class DriveChainListBuilder : public JAX_BUILDER {
public:
    PARAM* GetParamObject() const { return m_param; }
    void SetParamObject(PARAM* param);
    UICOMPJA_list* GetJAList() const { return m_list; }
    void SetJAList(UICOMPJA_list* list);
    DmCurveBuilder* GetCurveBuilder() const { return m_curve; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct DriveChainListBuilderFactory;

private:
    PARAM* m_param = nullptr;
    UICOMPJA_list* m_list = nullptr;
    DmCurveBuilder* m_curve = nullptr;
};

struct DriveChainListBuilderFactory {
    static DriveChainListBuilder* Create(PARAM* param, UICOMPJA_list* list, DmCurveBuilder* curve);
};

struct DriveChainItemBuilderFactory {
    static DriveChainItemBuilder* Create(PARAM* param, SC_section* section);
};

} // namespace Velkor::CamBuilder
