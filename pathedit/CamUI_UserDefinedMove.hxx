// The page of a customer-defined move type (1801 to 1998): its widgets are
// the parameter rows and item codes its move builder declares, nothing of
// its own.
#pragma once

#include "CamUI_UserDefinedMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamBuilder {
class ParamBuilder;
}

namespace Velkor::CamUI {

class UserDefinedMove : public CustomizedMove {
    CAMUI_CLASS(UserDefinedMove)
public:
    // The data object carries the title the operation gives `moveType`, then
    // init and post_init. A builder that is no move command, or one whose
    // root has no operation, is reported and the page stays without builder.
    static void InitCreateOnMoveType(UserDefinedMove* page, Velkor::CamBuilder::ParamBuilder* builder, int moveType);
};

} // namespace Velkor::CamUI
