// The operations that mill holes and bosses: thread milling and cylinder milling.
#pragma once

namespace Velkor::Cam {
extern int ThreadMillingClassId;
extern int CylinderMillingClassId;
} // namespace Velkor::Cam
