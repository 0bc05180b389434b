// What an operation's builders tell about its in-process workpiece: the
// cutting parameters' two IPW settings and the operation builder's IPW query.
#pragma once

namespace Velkor::CamBuilder {
class CutParameters;
class OperationBuilder;
} // namespace Velkor::CamBuilder

// The cutting parameters' first (which 1) or second (which 2) IPW setting; 0 when unset.
int CUT_PARAMS_ask_ipw_setting(Velkor::CamBuilder::CutParameters* cut, int which);
// The builder's IPW query; 2 when the resulting IPW cannot be shown.
int OPERATION_BUILDER_ask_ipw_query(Velkor::CamBuilder::OperationBuilder* builder);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: the answers above, 0 until set.
void set_ipw_settings(Velkor::CamBuilder::CutParameters* cut, int first, int second);
void set_ipw_query(Velkor::CamBuilder::OperationBuilder* builder, int value);
#endif
} // namespace artisan
