# The host program's checks of the 32-bit flavour, read by
# tests/host/host-program.sh with its helpers (its fifth argument).
case "$case_name" in
classes)
    run 0 classes
    has_line "Velkor::CamUI::Cstd${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000016${tab}19${tab}yes"
    grep -qE "^Velkor::CamUI::Vcr${tab}" "$work/out" || fail "no Vcr"
    grep -qE "^Velkor::CamUI::Animation${tab}" "$work/out" || fail "no Animation"
    # Only the replay and simulation blocks of the simulation folder are built.
    grep -qE "^Velkor::CamUI::(IsvControlPanel|SimKimAxis|FeatureTeaching)${tab}" "$work/out" &&
        fail "a class the flavour leaves out is registered"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
