/*
 * Gives the geometry block a null row and empty update and commit steps, while rows are recognised
 * by class name, without needing the class's header.
 */
#include "geometry/CamUI_SpunOutlineRow.hxx"

#include "framework/CamUI_ClassChecks.hxx"
#include "geometry/CamUI_GeometryItems.hxx"

namespace Velkor::CamUI {

GeometryItems* CreateSpunOutlineRow(Velkor::JAX_BUILDER*, int) { return nullptr; }

bool IsSpunOutlineRow(const GeometryItems* row) { return IsA(row, "Velkor::CamUI::SpunOutlineGeom"); }

void UpdateSpunOutline(Velkor::JAX_BUILDER*) {}

void CommitSpunOutline(Velkor::JAX_BUILDER*, Velkor::JAX_BUILDER*, int) {}

} // namespace Velkor::CamUI
