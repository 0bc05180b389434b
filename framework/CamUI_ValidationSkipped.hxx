// Commits that skip the builder's validation: the builder's flag is switched
// off for the commit and put back as it was when the commit ends.
#pragma once

namespace Velkor {
class JAX_BASE_BUILDER;
}

namespace Velkor::CamUI {

// True when the builder is a CAM builder whose commits skip validation.
bool SkipsValidationOnCommit(Velkor::JAX_BASE_BUILDER* builder);

// Switches validation on commit on for good (a builder without the flag, or
// none, is left alone): for an Apply whose commit must validate.
void ValidateOnCommit(Velkor::JAX_BASE_BUILDER* builder);

// Validation on commit switched off on a builder for as long as the guard
// lives, then back as it was: after success, after Cancel, and when a host
// call raises on the way, so that a later OK or Apply validates again. A
// builder without the flag (or none) is left alone.
class ValidationSkipped {
public:
    explicit ValidationSkipped(Velkor::JAX_BASE_BUILDER* builder);
    ~ValidationSkipped();
    ValidationSkipped(const ValidationSkipped&) = delete;
    ValidationSkipped& operator=(const ValidationSkipped&) = delete;

    // Puts the flag back now (once; the end of the guard does it otherwise).
    void Restore();

private:
    Velkor::JAX_BASE_BUILDER* m_builder = nullptr;
    bool m_before = false;
};

// Commits the builder through the journalled "Builder" interface with its
// validation skipped for that commit only; `committed`, when given, takes
// the interface's out value. Answers the interface's result.
[[nodiscard]] int CommitWithoutValidation(Velkor::JAX_BASE_BUILDER* builder, int* committed = nullptr);

} // namespace Velkor::CamUI
