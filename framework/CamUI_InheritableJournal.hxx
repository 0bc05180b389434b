// The journalled operations of the inheritable builders: each takes the
// builder's tag first, then what it writes.
#pragma once

namespace Velkor::CamUI {

// (inherited): switches a builder between inherited and local; inherited,
// its value becomes the parent's.
constexpr const char* InheritableInterface = "CAM.InheritableBuilder";
constexpr int SetInheritedOperation = 2;

// Each value builder writes its value (a feed mode builder its mode, a
// length pair its first length) with the same operation of its interface.
constexpr int WriteInheritableValueOperation = 2;
constexpr const char* InheritableDoubleInterface = "CAM.InheritableDoubleBuilder";

} // namespace Velkor::CamUI
