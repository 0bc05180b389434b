/*
 * Defines the interface's constructor and virtual destructor out of line.
 */
#include "navis/PathGenerator.hxx"

namespace Velkor::CamUI {

IPathGenerator::IPathGenerator() = default;
IPathGenerator::~IPathGenerator() = default;

} // namespace Velkor::CamUI
