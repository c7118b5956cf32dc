#pragma once

// The leaching and dilution step of a soil or eluate source (ASTM E1739).

struct SorgenteLisciviazione {
    double L;     // length along the groundwater flow, m
    double d;     // thickness, m
};

struct Acquifero {
    double q;     // Darcy flux, m/day
    double da;    // aquifer thickness, m
    double Ie;    // effective infiltration, m/year
    double rhoB;  // dry bulk density of the unsaturated zone, g/cm3
    double tau;   // duration of the leaching source, years
    double Kws;   // soil-water partition, l/kg
};

struct Lisciviazione {
    double dgw;   // mixing-zone thickness, m (at most da)
    double LDF;   // dilution factor
    double F;     // attenuation factor from pore water to groundwater
};

// Raises CalcoloNonRiuscito on a zero L, da, q, Ie, τ or Kws.
Lisciviazione LisciviazioneSorgente(const SorgenteLisciviazione& s, const Acquifero& a);
