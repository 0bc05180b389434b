// Shows the tool axes the interpolation processor computed: for the
// interpolated-vector dialog's preview, a temporary copy of the operation's
// tool at every position of the selected data point's rail, coloured by
// whether it gouges; for the advanced list, a small cone at every position.
// Made on the caller's stack for one display call.
#pragma once

#include <cstdint>
#include <vector>

#include "artisan/InterpolateBuilders.hxx"

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

class ToolAxisInterpolateDisplayFtor : public Velkor::Cam::IToolAxisInterpolate::DisplayCurveAxisFunctor {
public:
    // Who asked: the advanced list, or the dialog's preview.
    enum Mode : std::int32_t { ListDisplay = 0, DialogPreview = 1 };

    ToolAxisInterpolateDisplayFtor(Velkor::UICOMP* owner, std::int32_t mode) : m_mode(mode), m_owner(owner) {}
    ~ToolAxisInterpolateDisplayFtor() override;
    ToolAxisInterpolateDisplayFtor(const ToolAxisInterpolateDisplayFtor&) = delete;
    ToolAxisInterpolateDisplayFtor& operator=(const ToolAxisInterpolateDisplayFtor&) = delete;

    void DisplayCurveAxis(const Velkor::Cam::CurveAxisData* data) override;
    void ReleaseCurveAxisData(std::vector<double>& positions, std::vector<double>& axes,
                              std::vector<std::int32_t>& rails) override;

    std::int32_t GetMode() const { return m_mode; }
    Velkor::UICOMP* GetOwner() const { return m_owner; }

private:
    std::int32_t m_mode;
    Velkor::UICOMP* m_owner;
};

} // namespace Velkor::CamUI
