// The builder of the "Gouge and Collision Check" dialog: the operations and
// groups the user selected, whether the tool holder is checked too, and
// whether checking pauses at the first gouge or stops at a limit.
#pragma once

#include <cstdint>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class GougeCheckBuilder : public CamBuilder {
public:
    static constexpr int DefaultMaxLimit = 10;

    // The selected operations and groups, by tag.
    const std::vector<OM::tag_t>& GetSelectedObjects() const { return m_objects; }
    bool GetCheckCollision() const;
    bool GetPauseOnFirstGouge() const;
    bool GetStopLimitReached() const;
    std::int32_t GetMaxLimit() const;

    void SetCheckCollision(bool check);
    void SetPauseOnFirstGouge(bool pause);
    void SetStopLimitReached(bool stop);
    void SetMaxLimit(std::int32_t limit);
    // Back to the defaults: no holder check, no pause, no limit, a limit of 10.
    void Reset();

#ifdef TESSARO_STANDIN
    // Stand-in: the selection, and the values the builder starts with.
    void SelectObject(OM::tag_t object) { m_objects.push_back(object); }
#endif
    void SetValues(bool check, bool pause, bool stop, std::int32_t limit);
    int resets() const { return m_resets; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_objects;
    bool m_checkCollision = false;
    bool m_pause = false;
    bool m_stop = false;
    std::int32_t m_limit = DefaultMaxLimit;
    int m_resets = 0;
};

} // namespace Velkor::CamBuilder
