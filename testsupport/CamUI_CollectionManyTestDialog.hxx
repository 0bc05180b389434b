// The test geometry collection whose rows take many objects each.
#pragma once

#include "testsupport/CamUI_CollectionTestDialog.hxx"

namespace Velkor::CamUI {

class CollectionManyTestDialog : public CollectionTestDialog {
    CAMUI_CLASS(CollectionManyTestDialog)
protected:
    bool RowsTakeMany() const override { return true; }
};

} // namespace Velkor::CamUI
