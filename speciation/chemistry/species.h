// The numbered species and reactions, as the data files and the input file know them.
#pragma once

#include <array>

namespace vantorel::speciation {

/// A name is the formula without its charge. An underscore and a count repeat the group before it:
/// CuOH_2 is Cu(OH)2. A "Total" is only entered, and is then shared out among real species.
// clang-format off
enum Species : int {
    /*   0 */ Ca,              Mg,              Na,              K,               Cl,
    /*   5 */ SO4,             HCO3,            Ferrous,         Ferric,          FerricOH,
    /*  10 */ FerrousOH,       FerrousOH_3,     FerricHPO4,      H2S,             FerricSO4,
    /*  15 */ FerricCl,        FeTotal,         CO3,             MgOH,            MgF,
    /*  20 */ MgCO3,           MgHCO3,          MgSO4,           H4SiO4,          H3SiO4,
    /*  25 */ H2SiO4,          OH,              FerricCl2,       CaOH,            CaHCO3,
    /*  30 */ CaCO3,           CaSO4,           FerricCl3,       FerrousSO4,      SiO2Total,
    /*  35 */ H3BO3,           H2BO3,           NH3,             NH4,             MgPO4,
    /*  40 */ MgH2PO4,         NaCO3,           NaHCO3,          NaSO4,           PO4,
    /*  45 */ KSO4,            HPO4,            H2PO4,           Cs,              NaHPO4,
    /*  50 */ Al,              AlOH,            AlOH_2,          AlOH_4,          AlF,
    /*  55 */ AlF2,            AlF3,            AlF4,            AlSO4,           AlSO4_2,
    /*  60 */ KHPO4,           F,               HSO4,            H,               FerrousH2PO4,
    /*  65 */ Spare65,         HS,              S,               SrHCO3,          O2Gas,
    /*  70 */ CH4Gas,          Spare71,         MgHPO4,          CaHPO4,          CaPO4,
    /*  75 */ CaH2PO4,         FerricOH_2,      FerricOH_3,      FerricOH_4,      FerrousOH_2,
    /*  80 */ Li,              CaHSO4,          LiSO4,           Spare83,         NO3,
    /*  85 */ H2CO3,           BTotal,          Sr,              SrOH,            Ba,
    /*  90 */ BaOH,            NH4SO4,          Spare92,         Spare93,         Rb,
    /*  95 */ SrCO3,           I,               Br,              FerricH2PO4,     FerrousHPO4,
    /* 100 */ CaF,             BFOH_3,          BF2OH_2,         BF3OH,           BF4,
    /* 105 */ FerricF,         FerricF2,        FerricF3,        FerricSO4_2,     Mn,
    /* 110 */ Manganic,        MnCl,            MnCl2,           MnCl3,           MnOH,
    /* 115 */ MnOH_3,          MnF,             MnSO4,           MnNO3_2,         MnHCO3,
    /* 120 */ Permanganate,    Manganate,       FerrousHSO4,     FerricHSO4,      SiF6,
    /* 125 */ HF,              HF2,             Cuprous,         CuprousCl2,      CuprousCl3,
    /* 130 */ Cu,              CuCO3,           CuCO3_2,         CuCl,            CuCl2,
    /* 135 */ CuCl3,           CuCl4,           CuF,             CuOH,            CuOH_2,
    /* 140 */ CuOH_3,          CuOH_4,          Cu2OH_2,         CuSO4,           CuHS_3,
    /* 145 */ Zn,              ZnCl,            ZnCl2,           ZnCl3,           ZnCl4,
    /* 150 */ ZnF,             ZnOH,            ZnOH_2,          ZnOH_3,          ZnOH_4,
    /* 155 */ ZnOHCl,          ZnHS_2,          ZnHS_3,          ZnSO4,           ZnSO4_2,
    /* 160 */ Cd,              CdCl,            CdCl2,           CdCl3,           CdF,
    /* 165 */ CdF2,            CdCO3_3,         CdOH,            CdOH_2,          CdOH_3,
    /* 170 */ CdOH_4,          Cd2OH,           CdOHCl,          CdNO3,           CdSO4,
    /* 175 */ CdHS,            CdHS_2,          CdHS_3,          CdHS_4,          Fe2OH_2,
    /* 180 */ Fe3OH_4,         AlOH_3,          Pb,              PbCl,            PbCl2,
    /* 185 */ PbCl3,           PbCl4,           PbCO3_2,         PbF,             PbF2,
    /* 190 */ PbF3,            PbF4,            PbOH,            PbOH_2,          PbOH_3,
    /* 195 */ Pb2OH,           PbNO3,           PbSO4,           PbHS_2,          PbHS_3,
    /* 200 */ Pb3OH_4,         BaSO4,           NO2,             AlHSO4,          Ni,
    /* 205 */ NiBr,            NiCl,            NiF,             NiOH,            NiOH_2,
    /* 210 */ NiOH_3,          NiSO4,           Ag,              AgBr,            AgBr2,
    /* 215 */ AgCl,            AgCl2,           AgCl3,           AgCl4,           AgF,
    /* 220 */ AgHS,            AgHS_2,          AgI,             AgI2,            AgOH,
    /* 225 */ AgOH_2,          AgSO4,           AgNO3,           AgNO2_2,         ZnBr,
    /* 230 */ ZnBr2,           ZnI,             ZnI2,            CdBr,            CdBr2,
    /* 235 */ CdI,             CdI2,            PbBr,            PbBr2,           PbI,
    /* 240 */ PbI2,            PbCO3,           PbOH_4,          PbSO4_2,         AgBr3,
    /* 245 */ AgI3,            AgI4,            FerrousHS_2,     FerrousHS_3,     AsTotal,
    /* 250 */ H3AsO3,          H2AsO3,          HAsO3,           AsO3,            H4AsO3,
    /* 255 */ H3AsO4,          H2AsO4,          HAsO4,           AsO4,            CuPolysulfide1,
    /* 260 */ CuPolysulfide2,  As3Total,        As5Total,        S2,              S3,
    /* 265 */ S4,              S5,              S6,              AgPolysulfide1,  AgPolysulfide2,
    /* 270 */ AgHSPolysulfide, CuHCO3,          ZnHCO3,          ZnCO3,           ZnCO3_2,
    /* 275 */ CdHCO3,          CdCO3,           CdSO4_2,         PbHCO3,          NiCl2,
    /* 280 */ NiHCO3,          NiCO3,           NiCO3_2,         NiSO4_2,         Fulvate,
    /* 285 */ Humate,          HFulvate,        HHumate,         FerricFulvate,   FerricHumate,
    /* 290 */ CuFulvate,       CuHumate,        CdFulvate,       CdHumate,        AgFulvate,
    /* 295 */ AgHumate,        H2F2,            NaF,
};
// clang-format on

/// Aqueous complexes and mineral phases share one series of numbers.
using Reaction = int;

// The highest valid number, not the count: numbering starts at 0, so there are 298 species. A
// species added at the end of the enum must raise it.
inline constexpr int max_species_number = 297;
// Likewise the highest number, which makes 544 slots. A complex or phase with a higher number
// would index past the end of every PerReaction, so this limit has to grow first.
inline constexpr int max_reaction_number = 543;
// The enumerators are numbered by position alone, so a name put in or taken out shifts all that
// follow and no longer matches the data files. This stops the build when the length changes, but
// two names that have traded places go unnoticed.
static_assert(NaF == max_species_number);

// Both ends count: 0 is Ca and 297 is NaF, while -1 and 298 are refused. A number read from
// outside has to pass this before it serves as an index or is cast to Species.
constexpr bool names_species(int number) {
    return number >= 0 && number <= max_species_number;
}

// Tells only that the number is in range, not that a complex or phase stands behind it. The two
// ranges differ: 400 is a reaction but no species.
constexpr bool names_reaction(int number) {
    return number >= 0 && number <= max_reaction_number;
}

// One slot for each species, indexed directly by the enumerator, which converts to int. Indexing
// with [] does not check the range. A local array of plain numbers starts out undefined unless it
// is written with {}, as the members of Sample and Solution are.
template <typename Value>
using PerSpecies = std::array<Value, max_species_number + 1>;

// Slot 0 is in real use, as iron_oxidation has the number 0, so 0 cannot serve as a mark for no
// reaction.
template <typename Value>
using PerReaction = std::array<Value, max_reaction_number + 1>;

// The array type has to be named by the caller, as it cannot be deduced from the value. In
// filled_with<LogAps>(0.0) the value becomes an optional that holds 0, whereas an array made with
// {} would hold empty optionals.
template <typename Array>
constexpr Array filled_with(const typename Array::value_type& value) {
    Array array{};
    array.fill(value);
    return array;
}

// Built at compile time and in ascending order, so that loops can run over species and not over
// bare integers. It includes the totals, gases and spare slots; a loop that wants only solutes
// must ask is_solute as well.
inline constexpr PerSpecies<Species> all_species = [] {
    PerSpecies<Species> species{};
    // The braces accept an int because the enum has a fixed underlying type. The loop ends after
    // 297, exactly when the array is full.
    for (int number = 0; names_species(number); ++number) species[number] = Species{number};
    return species;
}();

/// False for the totals, the gases and the slots that take no part in the water's sums.
constexpr bool is_solute(Species species) {
    switch (species) {
        // A total stands for the same matter as the species it is shared out among, so a sum with
        // both would count it twice.
        case FeTotal:
        case SiO2Total:
        case BTotal:
        case AsTotal:
        case As3Total:
        case As5Total:
        // The two gases have a number like any species but are not dissolved in the water.
        case O2Gas:
        case CH4Gas:
        case Spare65:
        case Spare71:
        case Spare83: return false;
        // Whatever is not listed counts as a solute, including H, OH and the neutral complexes. A
        // new total or gas therefore needs its own case above, or it slips into the sums without
        // any message from the compiler.
        default: return true;
    }
}

}  // namespace vantorel::speciation
