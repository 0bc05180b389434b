// The parameters and types of a tool that the tool components read.
#pragma once

namespace Velkor::CamUI::ToolParameters {

// The tag array of the tool's tracking points.
constexpr int Trackpoints = 1060;
// The tool's library reference (a text).
constexpr int LibraryReference = 1067;
// Of a tool defined by a solid: its library reference is kept by the library manager.
constexpr int LibraryManaged = 2103;
// The tag of the tool's material.
constexpr int Material = 4001;

// The type of tools defined by a solid (generic and probe tools).
constexpr int SolidToolType = 11;
// The types of turning tools.
constexpr int TurningToolTypes[] = {3, 4, 5, 9};

} // namespace Velkor::CamUI::ToolParameters
