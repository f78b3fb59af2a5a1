/*
 * Lists, as data, how each complex forms from free ions or other complexes. A row gives the
 * species, its reaction number, its partners with their counts (one if left out), the powers of
 * inverse H activity, water and electrons, and the law if it is not the usual one. A negative
 * `inverse_h` means protons taken up; negative `water` or `electrons` means that these are given
 * off. SiF6 thus takes one H4SiO4, six F and four protons and releases four waters. A partner with
 * a negative count is released too: BF2OH_2 takes two F and gives off one OH.
 */
#include "speciation/chemistry/network.h"

namespace vantorel::speciation {
namespace {

// clang-format off
constexpr Complex network[] = {
    // Acids and bases of the ligands. Polysulfides take their further sulfur from the solid.
    {HCO3,             68, {{CO3}}, {.inverse_h = -1}},
    {H2CO3,            35, {{HCO3}}, {.inverse_h = -1}},
    {HSO4,             89, {{SO4}}, {.inverse_h = -1}},
    {HF,              202, {{F}}, {.inverse_h = -1}},
    {HF2,             203, {{F, 2}}, {.inverse_h = -1}},
    {H2F2,            537, {{F, 2}}, {.inverse_h = -2}},
    {HPO4,             15, {{PO4}}, {.inverse_h = -1}},
    {H2PO4,            16, {{PO4}}, {.inverse_h = -2}},
    {H2S,              91, {{HS}}, {.inverse_h = -1}, Law::dissociation},
    {S,                92, {{HS}}, {.inverse_h = 1}},
    {S2,              502, {{HS}}, {.inverse_h = 1}},
    {S3,              503, {{HS}}, {.inverse_h = 1}},
    {S4,              504, {{HS}}, {.inverse_h = 1}},
    {S5,              505, {{HS}}, {.inverse_h = 1}},
    {S6,              506, {{HS}}, {.inverse_h = 1}},
    {HFulvate,        523, {{Fulvate}}, {.inverse_h = -1}},
    {HHumate,         524, {{Humate}}, {.inverse_h = -1}},

    // Silica
    {H3SiO4,           13, {{H4SiO4}}, {.inverse_h = 1}},
    {H2SiO4,           14, {{H4SiO4}}, {.inverse_h = 2}},
    {SiF6,            201, {{H4SiO4}, {F, 6}}, {.inverse_h = -4, .water = -4}},

    // Boron
    {H2BO3,            25, {{H3BO3}}, {.inverse_h = 1}},
    {BFOH_3,          161, {{H3BO3}, {F}}},
    {BF2OH_2,         162, {{H3BO3}, {F, 2}, {OH, -1}}},
    {BF3OH,           163, {{H3BO3}, {F, 3}, {OH, -2}}},
    {BF4,             164, {{H3BO3}, {F, 4}, {OH, -3}}},

    // Ammonium
    {NH3,              26, {{NH4}}, {.inverse_h = 1}},
    {NH4SO4,          131, {{NH4}, {SO4}}},

    // Magnesium
    {MgOH,             24, {{Mg}, {OH}}},
    {MgF,              22, {{Mg}, {F}}},
    {MgCO3,            73, {{Mg}, {CO3}}},
    {MgHCO3,           74, {{Mg}, {HCO3}}},
    {MgSO4,            75, {{Mg}, {SO4}}},
    {MgPO4,           123, {{Mg}, {PO4}}},
    {MgH2PO4,         124, {{Mg}, {H2PO4}}},
    {MgHPO4,           33, {{Mg}, {HPO4}}},

    // Calcium
    {CaOH,             76, {{Ca}, {OH}}},
    {CaHCO3,           77, {{Ca}, {HCO3}}},
    {CaCO3,            78, {{Ca}, {CO3}}},
    {CaSO4,            23, {{Ca}, {SO4}}},
    {CaHPO4,           34, {{Ca}, {HPO4}}},
    {CaPO4,           121, {{Ca}, {PO4}}},
    {CaH2PO4,         122, {{Ca}, {H2PO4}}},
    {CaHSO4,          168, {{Ca}, {HSO4}}},
    {CaF,             160, {{Ca}, {F}}},

    // Sodium
    {NaCO3,            69, {{Na}, {CO3}}},
    {NaHCO3,           70, {{Na}, {HCO3}}},
    {NaSO4,            71, {{Na}, {SO4}}},
    {NaHPO4,           30, {{Na}, {HPO4}}},
    {NaF,             540, {{Na}, {F}}},

    // Potassium
    {KSO4,             72, {{K}, {SO4}}},
    {KHPO4,            32, {{K}, {HPO4}}},

    // Aluminium
    {AlOH,             80, {{Al}}, {.inverse_h = 1, .water = 1}},
    {AlOH_2,           81, {{Al}}, {.inverse_h = 2, .water = 2}},
    {AlOH_4,           82, {{Al}}, {.inverse_h = 4, .water = 4}},
    {AlF,              83, {{Al}, {F}}},
    {AlF2,             84, {{Al}, {F, 2}}},
    {AlF3,             85, {{Al}, {F, 3}}},
    {AlF4,             86, {{Al}, {F, 4}}},
    {AlSO4,            87, {{Al}, {SO4}}},
    {AlSO4_2,          88, {{Al}, {SO4, 2}}},
    {AlOH_3,          336, {{Al}}, {.inverse_h = 3, .water = 3}},
    {AlHSO4,          397, {{Al}, {HSO4}}},

    // Iron(II)
    {FerrousOH,         2, {{Ferrous}}, {.inverse_h = 1, .water = 1}},
    {FerrousOH_3,       3, {{Ferrous}}, {.inverse_h = 3, .water = 3}},
    {FerrousSO4,        8, {{Ferrous}, {SO4}}},
    {FerrousH2PO4,    120, {{Ferrous}, {H2PO4}}},
    {FerrousOH_2,     105, {{Ferrous}}, {.inverse_h = 2, .water = 2}},
    {FerrousHPO4,     138, {{Ferrous}, {HPO4}}},
    {FerrousHSO4,     148, {{Ferrous}, {HSO4}}},
    {FerrousHS_2,     476, {{Ferrous}, {HS, 2}}},
    {FerrousHS_3,     477, {{Ferrous}, {HS, 3}}},

    // Iron(III)
    {FerricOH,          1, {{Ferric}}, {.inverse_h = 1, .water = 1}},
    {FerricHPO4,      139, {{Ferric}, {HPO4}}},
    {FerricSO4,         4, {{Ferric}, {SO4}}},
    {FerricCl,          5, {{Ferric}, {Cl}}},
    {FerricCl2,         6, {{Ferric}, {Cl, 2}}},
    {FerricCl3,         7, {{Ferric}, {Cl, 3}}},
    {FerricOH_2,      102, {{Ferric}}, {.inverse_h = 2, .water = 2}},
    {FerricOH_3,      103, {{Ferric}}, {.inverse_h = 3, .water = 3}},
    {FerricOH_4,      104, {{Ferric}}, {.inverse_h = 4, .water = 4}},
    {FerricH2PO4,     156, {{Ferric}, {H2PO4}}},
    {FerricF,         165, {{Ferric}, {F}}},
    {FerricF2,        166, {{Ferric}, {F, 2}}},
    {FerricF3,        167, {{Ferric}, {F, 3}}},
    {FerricSO4_2,     333, {{Ferric}, {SO4, 2}}},
    {FerricHSO4,      159, {{Ferric}, {HSO4}}},
    {Fe2OH_2,         334, {{Ferric, 2}}, {.inverse_h = 2, .water = 2}},
    {Fe3OH_4,         335, {{Ferric, 3}}, {.inverse_h = 4, .water = 4}},
    {FerricFulvate,   525, {{Ferric}, {Fulvate}}},
    {FerricHumate,    526, {{Ferric}, {Humate}}},

    // Lithium
    {LiSO4,           126, {{Li}, {SO4}}},

    // Strontium
    {SrHCO3,           79, {{Sr}, {HCO3}}},
    {SrOH,            129, {{Sr}, {OH}}},
    {SrCO3,           135, {{Sr}, {CO3}}},

    // Barium
    {BaOH,            130, {{Ba}}, {.inverse_h = 1, .water = 1}},
    {BaSO4,           543, {{Ba}, {SO4}}},

    // Manganese
    {Manganic,        169, {{Mn}}, {.electrons = -1}},
    {MnCl,            170, {{Mn}, {Cl}}},
    {MnCl2,           171, {{Mn}, {Cl, 2}}},
    {MnCl3,           172, {{Mn}, {Cl, 3}}},
    {MnOH,            173, {{Mn}}, {.inverse_h = 1, .water = 1}},
    {MnOH_3,          174, {{Mn}}, {.inverse_h = 3, .water = 3}},
    {MnF,             175, {{Mn}, {F}}},
    {MnSO4,           176, {{Mn}, {SO4}}},
    {MnNO3_2,         177, {{Mn}, {NO3, 2}}},
    {MnHCO3,          178, {{Mn}, {HCO3}}},
    {Permanganate,    179, {{Mn}}, {.inverse_h = 8, .water = 4, .electrons = -5}, Law::logarithmic},
    {Manganate,       180, {{Mn}}, {.inverse_h = 8, .water = 4, .electrons = -4}, Law::logarithmic},

    // Copper
    {Cuprous,         208, {{Cu}}, {.electrons = 1}},
    {CuprousCl2,      206, {{Cu}, {Cl, 2}}, {.electrons = 1}},
    {CuprousCl3,      207, {{Cu}, {Cl, 3}}, {.electrons = 1}},
    {CuCO3,           209, {{Cu}, {CO3}}},
    {CuCO3_2,         210, {{Cu}, {CO3, 2}}},
    {CuCl,            211, {{Cu}, {Cl}}},
    {CuCl2,           212, {{Cu}, {Cl, 2}}},
    {CuCl3,           213, {{Cu}, {Cl, 3}}},
    {CuCl4,           214, {{Cu}, {Cl, 4}}},
    {CuF,             215, {{Cu}, {F}}},
    {CuOH,            216, {{Cu}}, {.inverse_h = 1, .water = 1}},
    {CuOH_2,          217, {{Cu}}, {.inverse_h = 2, .water = 2}},
    {CuOH_3,          218, {{Cu}}, {.inverse_h = 3, .water = 3}},
    {CuOH_4,          219, {{Cu}}, {.inverse_h = 4, .water = 4}},
    {Cu2OH_2,         220, {{Cu, 2}}, {.inverse_h = 2, .water = 2}},
    {CuSO4,           221, {{Cu}, {SO4}}},
    {CuHS_3,          222, {{Cu}, {HS, 3}}},
    {CuPolysulfide1,  485, {{Cu}, {HS, 2}}, {.inverse_h = 2, .electrons = 1}},
    {CuPolysulfide2,  486, {{Cu}, {HS, 2}}, {.inverse_h = 2, .electrons = 1}},
    {CuHCO3,          510, {{Cu}, {HCO3}}},
    {CuFulvate,       527, {{Cu}, {Fulvate}}},
    {CuHumate,        528, {{Cu}, {Humate}}},

    // Zinc
    {ZnCl,            251, {{Zn}, {Cl}}},
    {ZnCl2,           252, {{Zn}, {Cl, 2}}},
    {ZnCl3,           253, {{Zn}, {Cl, 3}}},
    {ZnCl4,           254, {{Zn}, {Cl, 4}}},
    {ZnF,             255, {{Zn}, {F}}},
    {ZnOH,            256, {{Zn}}, {.inverse_h = 1, .water = 1}},
    {ZnOH_2,          257, {{Zn}}, {.inverse_h = 2, .water = 2}},
    {ZnOH_3,          258, {{Zn}}, {.inverse_h = 3, .water = 3}},
    {ZnOH_4,          259, {{Zn}}, {.inverse_h = 4, .water = 4}},
    {ZnOHCl,          260, {{Zn}, {Cl}}, {.inverse_h = 1, .water = 1}},
    {ZnHS_2,          261, {{Zn}, {HS, 2}}},
    {ZnHS_3,          262, {{Zn}, {HS, 3}}},
    {ZnSO4,           263, {{Zn}, {SO4}}},
    {ZnSO4_2,         264, {{Zn}, {SO4, 2}}},
    {ZnBr,            447, {{Zn}, {Br}}},
    {ZnBr2,           448, {{Zn}, {Br, 2}}},
    {ZnI,             449, {{Zn}, {I}}},
    {ZnI2,            450, {{Zn}, {I, 2}}},
    {ZnHCO3,          511, {{Zn}, {HCO3}}},
    {ZnCO3,           512, {{Zn}, {CO3}}},
    {ZnCO3_2,         513, {{Zn}, {CO3, 2}}},

    // Cadmium
    {CdCl,            294, {{Cd}, {Cl}}},
    {CdCl2,           295, {{Cd}, {Cl, 2}}},
    {CdCl3,           296, {{Cd}, {Cl, 3}}},
    {CdF,             297, {{Cd}, {F}}},
    {CdF2,            298, {{Cd}, {F, 2}}},
    {CdCO3_3,         299, {{Cd}, {CO3, 3}}},
    {CdOH,            300, {{Cd}}, {.inverse_h = 1, .water = 1}},
    {CdOH_2,          301, {{Cd}}, {.inverse_h = 2, .water = 2}},
    {CdOH_3,          302, {{Cd}}, {.inverse_h = 3, .water = 3}},
    {CdOH_4,          303, {{Cd}}, {.inverse_h = 4, .water = 4}},
    {Cd2OH,           304, {{Cd, 2}}, {.inverse_h = 1, .water = 1}},
    {CdOHCl,          305, {{Cd}, {Cl}}, {.inverse_h = 1, .water = 1}},
    {CdNO3,           306, {{Cd}, {NO3}}},
    {CdSO4,           307, {{Cd}, {SO4}}},
    {CdHS,            308, {{Cd}, {HS}}},
    {CdHS_2,          309, {{Cd}, {HS, 2}}},
    {CdHS_3,          310, {{Cd}, {HS, 3}}},
    {CdHS_4,          311, {{Cd}, {HS, 4}}, {}, Law::logarithmic},
    {CdBr,            451, {{Cd}, {Br}}},
    {CdBr2,           452, {{Cd}, {Br, 2}}},
    {CdI,             453, {{Cd}, {I}}},
    {CdI2,            454, {{Cd}, {I, 2}}},
    {CdHCO3,          514, {{Cd}, {HCO3}}},
    {CdCO3,           515, {{Cd}, {CO3}}},
    {CdSO4_2,         516, {{Cd}, {SO4, 2}}},
    {CdFulvate,       529, {{Cd}, {Fulvate}}},
    {CdHumate,        530, {{Cd}, {Humate}}},

    // Lead
    {PbCl,            341, {{Pb}, {Cl}}},
    {PbCl2,           342, {{Pb}, {Cl, 2}}},
    {PbCl3,           343, {{Pb}, {Cl, 3}}},
    {PbCl4,           344, {{Pb}, {Cl, 4}}},
    {PbCO3_2,         345, {{Pb}, {CO3, 2}}},
    {PbF,             346, {{Pb}, {F}}},
    {PbF2,            347, {{Pb}, {F, 2}}},
    {PbF3,            348, {{Pb}, {F, 3}}},
    {PbF4,            349, {{Pb}, {F, 4}}},
    {PbOH,            350, {{Pb}}, {.inverse_h = 1, .water = 1}},
    {PbOH_2,          351, {{Pb}}, {.inverse_h = 2, .water = 2}},
    {PbOH_3,          352, {{Pb}}, {.inverse_h = 3, .water = 3}},
    {Pb2OH,           353, {{Pb, 2}}, {.inverse_h = 1, .water = 1}},
    {PbNO3,           354, {{Pb}, {NO3}}},
    {PbSO4,           355, {{Pb}, {SO4}}},
    {PbHS_2,          356, {{Pb}, {HS, 2}}},
    {PbHS_3,          357, {{Pb}, {HS, 3}}},
    {Pb3OH_4,         358, {{Pb, 3}}, {.inverse_h = 4, .water = 4}},
    {PbBr,            455, {{Pb}, {Br}}},
    {PbBr2,           456, {{Pb}, {Br, 2}}},
    {PbI,             457, {{Pb}, {I}}},
    {PbI2,            458, {{Pb}, {I, 2}}},
    {PbCO3,           468, {{Pb}, {CO3}}},
    {PbOH_4,          469, {{Pb}}, {.inverse_h = 4, .water = 4}},
    {PbSO4_2,         470, {{Pb}, {SO4, 2}}},
    {PbHCO3,          517, {{Pb}, {HCO3}}},

    // Nickel
    {NiBr,            403, {{Ni}, {Br}}},
    {NiCl,            404, {{Ni}, {Cl}}},
    {NiF,             405, {{Ni}, {F}}},
    {NiOH,            406, {{Ni}}, {.inverse_h = 1, .water = 1}},
    {NiOH_2,          407, {{Ni}}, {.inverse_h = 2, .water = 2}},
    {NiOH_3,          408, {{Ni}}, {.inverse_h = 3, .water = 3}},
    {NiSO4,           409, {{Ni}, {SO4}}},
    {NiCl2,           518, {{Ni}, {Cl, 2}}},
    {NiHCO3,          519, {{Ni}, {HCO3}}},
    {NiCO3,           520, {{Ni}, {CO3}}},
    {NiCO3_2,         521, {{Ni}, {CO3, 2}}},
    {NiSO4_2,         522, {{Ni}, {SO4, 2}}},

    // Silver
    {AgBr,            421, {{Ag}, {Br}}},
    {AgBr2,           422, {{Ag}, {Br, 2}}},
    {AgCl,            423, {{Ag}, {Cl}}},
    {AgCl2,           424, {{Ag}, {Cl, 2}}},
    {AgCl3,           425, {{Ag}, {Cl, 3}}},
    {AgCl4,           426, {{Ag}, {Cl, 4}}},
    {AgF,             427, {{Ag}, {F}}},
    {AgHS,            428, {{Ag}, {HS}}},
    {AgHS_2,          429, {{Ag}, {HS, 2}}},
    {AgI,             430, {{Ag}, {I}}},
    {AgI2,            431, {{Ag}, {I, 2}}},
    {AgOH,            432, {{Ag}}, {.inverse_h = 1, .water = 1}},
    {AgOH_2,          433, {{Ag}}, {.inverse_h = 2, .water = 2}},
    {AgSO4,           434, {{Ag}, {SO4}}},
    {AgNO3,           435, {{Ag}, {NO3}}},
    {AgNO2_2,         436, {{Ag}, {NO2, 2}}},
    {AgBr3,           473, {{Ag}, {Br, 3}}},
    {AgI3,            474, {{Ag}, {I, 3}}},
    {AgI4,            475, {{Ag}, {I, 4}}},
    {AgPolysulfide1,  507, {{Ag}, {HS, 2}}, {.inverse_h = 2}},
    {AgPolysulfide2,  508, {{Ag}, {HS, 2}}, {.inverse_h = 2}},
    {AgHSPolysulfide, 509, {{Ag}, {HS, 2}}, {.inverse_h = 1}},
    {AgFulvate,       531, {{Ag}, {Fulvate}}},
    {AgHumate,        532, {{Ag}, {Humate}}},

    // Arsenic(III)
    {H2AsO3,          478, {{H3AsO3}}, {.inverse_h = 1}},
    {HAsO3,           479, {{H3AsO3}}, {.inverse_h = 2}},
    {AsO3,            480, {{H3AsO3}}, {.inverse_h = 3}},
    {H4AsO3,          481, {{H3AsO3}}, {.inverse_h = -1}},

    // Arsenic(V)
    {H2AsO4,          482, {{H3AsO4}}, {.inverse_h = 1}},
    {HAsO4,           483, {{H3AsO4}}, {.inverse_h = 2}},
    {AsO4,            484, {{H3AsO4}}, {.inverse_h = 3}},
};
// clang-format on

}  // namespace

// Returns a view of the static table, in its order. That order counts: a complex used as a partner
// stands above the rows that use it, as HCO3 does for H2CO3 and MgHCO3, since a balance reaches
// the free ion through an earlier member. Each constant must also fit the way its row is written:
// MgOH takes up OH, while MnOH takes up water and loses a proton, and the two forms differ by the
// ionisation of water. For HCO3, log K is about 10.33 at 25 °C, so at pH 8.33 its activity is
// 10^(10.33 - 8.33) = 100 times that of CO3.
std::span<const Complex> complexes() {
    return network;
}

}  // namespace vantorel::speciation
