// What the host's apply of a dialog (UICOMP::on_apply) does with the builder
// the dialog holds (UICOMP::SetBuilder): the host library of a builder class
// registers its apply; a builder of no registered class is left alone.
#pragma once

namespace Velkor {
class JAX_BUILDER;
}

namespace frameset {
// The apply answers 0 when done, else the code of its failure, which the
// host's apply answers in turn (the dialog stays open).
using BuilderApply = int (*)(Velkor::JAX_BUILDER* builder);
#ifdef TESSARO_STANDIN
// For builders of that class (by its id) and its subclasses.
void register_builder_apply(int builderClassId, BuilderApply apply);
#endif
} // namespace frameset
