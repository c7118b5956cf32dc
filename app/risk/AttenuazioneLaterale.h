#pragma once

// Domenico's steady-state attenuation from the source to the point of compliance.

struct PercorsoFalda {
    double X;            // distance to the point of compliance, m
    double ax, ay, az;   // longitudinal, transverse and vertical dispersivity, m
    double da;           // aquifer thickness, m
    double u;            // seepage velocity, m/day
    double R;            // retardation
};

// The cross-section of the source that the plume starts from, m.
struct SezioneSorgente {
    double larghezza;    // Sw-w
    double spessore;     // Sd-w
};

// P, the lateral spreading with decay, and V, the vertical spreading; both 1 at X = 0.
struct Attenuazione {
    double P;
    double V;
};

// Raises CalcoloNonRiuscito on a zero dispersivity, velocity or distance term.
Attenuazione AttenuazioneLaterale(const PercorsoFalda& p, const SezioneSorgente& s);
