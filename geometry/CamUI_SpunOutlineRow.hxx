// Where the geometry block meets the spun-outline rows of part and blank
// (types 3450 and 3451). Those rows are components of their own, derived from
// GeometryItems, which the library does not hold yet; until it does, this is
// the one place that stands for them: no row is made, and the block leaves
// the two types out. The spun-outline component fills these in.
#pragma once

namespace Velkor {
class JAX_BUILDER;
}

namespace Velkor::CamUI {

class GeometryItems;

// The row of a part (3450) or blank (3451) spun outline on its builder, or null.
GeometryItems* CreateSpunOutlineRow(Velkor::JAX_BUILDER* spunOutlineBuilder, int type);
// Whether a row of the block is a spun-outline row.
bool IsSpunOutlineRow(const GeometryItems* row);
// Before the dialog is shown: the builder brings its outline up to date.
void UpdateSpunOutline(Velkor::JAX_BUILDER* spunOutlineBuilder);
// After the user changed the outline of `type`: its builder is committed
// (after the part's, also a blank that is "Same as Part").
void CommitSpunOutline(Velkor::JAX_BUILDER* partBuilder, Velkor::JAX_BUILDER* blankBuilder, int type);

} // namespace Velkor::CamUI
