// A dialog that generates tool paths, as the host sees it: the host presses
// its path actions from outside (0 Generate, 1 Replay, 2 Verify, 3 List).
#pragma once

namespace Velkor::CamUI {

class IPathGenerator {
public:
    virtual void ActivatePathAction(int action) = 0;
    virtual ~IPathGenerator();

protected:
    IPathGenerator();
    IPathGenerator(const IPathGenerator&) = default;
    IPathGenerator& operator=(const IPathGenerator&) = default;
};

} // namespace Velkor::CamUI
