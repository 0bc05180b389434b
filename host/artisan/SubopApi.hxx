// The interface a root container calls to put a new sub-operation into its
// operation (the library supplies implementations that go through the
// journal), and the journalled operations of operations that do it:
//   "CAM.Operation" 1 (operation, sub-operation) appends, 2 (operation,
//   reference, new) inserts after the reference (into it when it is a group);
//   "CAM.InspectionOperation" 2 (operation, sub-operation) appends, 3
//   (operation, reference or 0, new) inserts (0: appends).
// Each answers 0 when the sub-operation went in, 1 otherwise.
#pragma once

namespace Velkor::Cam {
class ISubop;
}

namespace Velkor::CamBuilder {

class SubopRootContainer;

class ISubopApi {
public:
    virtual ~ISubopApi() = default;
    // 0 when the sub-operation went into the container's operation.
    [[nodiscard]] virtual int Append(SubopRootContainer* container, Cam::ISubop* subop) = 0;
    [[nodiscard]] virtual int Insert(SubopRootContainer* container, Cam::ISubop* newSubop, Cam::ISubop* reference) = 0;

protected:
    ISubopApi() = default;
    ISubopApi(const ISubopApi&) = default;
    ISubopApi& operator=(const ISubopApi&) = default;
};

} // namespace Velkor::CamBuilder
