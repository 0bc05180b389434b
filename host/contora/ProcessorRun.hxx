// What a surface-contour operation does around a run of its drive-method
// processor: it prepares the data the run needs in its memory pool, and it
// decides whether a failure of the run is absorbed (the run is given up
// quietly) or must reach the caller.
#pragma once

struct CMEM_pool_s;

namespace Velkor {
class SCOPR;
}

// The operation prepares its processing in its pool: 1 ready, -1 it has no
// walls to cut (contora/ContourProfileDrive.cxx).
[[nodiscard]] int SCOPR_prepare_processing(Velkor::SCOPR* operation, CMEM_pool_s* pool);
// Whether the operation absorbs a processor failure of error `code`.
bool SCOPR_absorbs_processor_error(Velkor::SCOPR* operation, int code);

namespace contora {
#ifdef TESSARO_STANDIN
// Stand-in: whether the operations absorb processor failures (not by default).
void absorb_processor_errors(bool absorbed);
#endif
} // namespace contora
