#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"

// The rows of the level-1 window's grid, as texts: the exceeding contaminants and groups of one
// point, or of every exceeding point (the general summary). Reads the model as the last level-1
// check left it and the group sums of RagSup; writes nothing.
//
// A soil, groundwater or leaching-test value whose limit lies below 0.0001 is written in
// scientific form, any other number in the general form; groundwater and leaching-test cells of
// a limit of 0 keep only the concentration. Group numbers are always in the general form.

inline constexpr int kColonneLivello1 = 15;

struct RigaLivello1 {
    enum class Tipo { Contaminante, Gruppo, Vuota, Zona, Punto, Totale };
    Tipo tipo = Tipo::Vuota;
    std::array<std::string, kColonneLivello1> celle{};
    std::string codiceZona{};   // of a zone heading, whose cells show the description
};

struct OpzioniLivello1 {
    bool italiano = true;
    char separatore = '.';
};

// A point has a node in the tree and a place in the summary when one of its four flags is 1.
bool PuntoEccede(const DatiPunto& punto);

// The rows of one point: its exceeding contaminants in model order, then, when the point has
// group sums, one empty row and the groups that exceed.
std::vector<RigaLivello1> RigheLivello1Punto(platform::db::Database& db, const ModelloProgetto& m,
                                             const std::string& codiceZona, const std::string& codicePunto,
                                             const OpzioniLivello1& opzioni);

// Every exceeding point by zone: an empty row and a zone heading at each zone's first such point,
// a point heading and the point's rows, then an empty row and the total of zones.
std::vector<RigaLivello1> RiassuntivoLivello1(platform::db::Database& db, const ModelloProgetto& m,
                                              const OpzioniLivello1& opzioni);
// What the general summary tells as it goes, none of its rows kept: the summary of a large
// project holds hundreds of thousands. First, now and then while it reads the project's group
// sums (`lettura`, the read going by slices); then how many rows follow (`quante`); then each row.
struct UscitaRiassuntivo {
    std::function<void()> lettura = [] {};
    std::function<void(int)> quante = [](int) {};
    std::function<void(RigaLivello1&&)> riga;
};
void RiassuntivoLivello1(platform::db::Database& db, const ModelloProgetto& m, const OpzioniLivello1& opzioni,
                         const UscitaRiassuntivo& uscita);
