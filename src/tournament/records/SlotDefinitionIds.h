/*
 * Names the slot machines by their numeric ids and groups them into a general list and a shorter
 * one for iOS. The ids are fixed at compile time, and the lists refer to them by name, so a number
 * is written in one place only.
 */
#pragma once

#include <array>

namespace spincup {

/// The machines that the client knows, and the sets of them that it asks the server for.
struct SlotDefinitionIds {
    static constexpr int SLOT_GLITZORA_3 = 6;
    static constexpr int SLOT_ORCHAVA_3 = 9;
    static constexpr int SLOT_TINSELVO_3 = 11;
    // Ids 11 and 13 have names but stand in neither list below.
    static constexpr int SLOT_FIRELUNE_3 = 13;
    static constexpr int SLOT_DINERVA_5 = 25;
    static constexpr int SLOT_GLACIVEL_5 = 17;
    static constexpr int SLOT_VINETROT_5 = 12;
    static constexpr int SLOT_CREEPVANE_REELS_5 = 23;
    static constexpr int SLOT_CORSAVEL_5 = 22;
    static constexpr int SLOT_NOIRVALE_5 = 18;
    static constexpr int SLOT_GROOVETA_5 = 26;
    static constexpr int SLOT_UFOLANDIA_5 = 19;
    static constexpr int SLOT_RICHENTO_5 = 24;
    static constexpr int SLOT_ADORELLA_5 = 20;
    static constexpr int SLOT_DUSTROVA_5 = 21;
    static constexpr int SLOT_FINWAKE_3 = 15;
    // The suffix is part of the identity: NOIRVALE is 2 with _3 and 18 with _5.
    static constexpr int SLOT_NOIRVALE_3 = 2;
    static constexpr int SLOT_PEAKORA_3 = 4;
    static constexpr int SLOT_DUSTROVA_3 = 16;
    static constexpr int SLOT_CITRUMBA_5 = 31;
    static constexpr int SLOT_PASTRELO_5 = 33;
    static constexpr int SLOT_BIGTOPIA_5 = 34;

    // Naming a machine above does not add it here; it must be entered separately.
    static constexpr std::array ALLOWED_SLOT_DEF_IDS{
        SLOT_GLITZORA_3,        SLOT_ORCHAVA_3,  SLOT_DINERVA_5,  SLOT_GLACIVEL_5, SLOT_VINETROT_5,
        SLOT_CREEPVANE_REELS_5, SLOT_CORSAVEL_5, SLOT_NOIRVALE_5, SLOT_GROOVETA_5, SLOT_UFOLANDIA_5,
        SLOT_RICHENTO_5,        SLOT_ADORELLA_5, SLOT_DUSTROVA_5, SLOT_FINWAKE_3,  SLOT_NOIRVALE_3,
        SLOT_PEAKORA_3,         SLOT_DUSTROVA_3, SLOT_PASTRELO_5, SLOT_BIGTOPIA_5, SLOT_CITRUMBA_5};
    // The array sizes are deduced, 20 above and 6 here, so the two lists have different types.
    static constexpr std::array ALLOWED_IOS_SLOT_DEF_IDS{SLOT_NOIRVALE_3, SLOT_ORCHAVA_3,
                                                         SLOT_VINETROT_5, SLOT_PEAKORA_3,
                                                         SLOT_CITRUMBA_5, SLOT_CREEPVANE_REELS_5};
};

} // namespace spincup
