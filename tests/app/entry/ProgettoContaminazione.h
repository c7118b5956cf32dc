/*
 * Builds a loaded test project for the contamination views on top of ProgettoAperto. The
 * constructor adds a hydrocarbon-group row and four catalogue entries to both language tables,
 * then reads the project into modello. The helpers then add zones, points and contaminants through
 * the same store calls the editors use, and query the stored results back. Every helper asserts
 * that the store answered "OK". A failed ASSERT_EQ ends only that helper, not the calling test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/OperazioniContaminantiPunto.h"
#include "app/store/OperazioniPunto.h"
#include "app/store/OperazioniZona.h"
#include "support/ProgettoAperto.h"

namespace entrytest {

// Catalogue entries of the tests' own, added to both language tables.
inline constexpr int kGruppo = 50;
inline constexpr int kIdOrganico = 9101;     // group kGruppo, "Alfa" / "Alpha", organic
inline constexpr int kIdInorganico = 9102;   // no group, "Beta", inorganic
inline constexpr int kIdFrazione = 9103;     // C>12 aliphatic MADEP fraction of group kGruppo: never in the dialog's list
inline constexpr int kIdFrazione2 = 9104;    // another C>12 aliphatic MADEP fraction, no group

// A project copied from the built template, open and loaded, with points made
// through the store as the area editor would make them.
struct ProgettoContaminazione : testsupport::ProgettoAperto {
    explicit ProgettoContaminazione(const std::string& lingua = "IT", const std::string& modo = "E")
        : ProgettoAperto(lingua, modo) {
        // With '.' as separator, values typed as "12.5" parse and display unchanged, unless a view
        // is given ',' explicitly.
        stato.SeparatoreDecimale = '.';
        // Stage 1 is the starting point that AggiornaLivello1 moves to 2 once a point has
        // contaminants.
        stato.FaseDiagramma = 1;
        auto& d = stato.DatabaseProgetto;
        // Group kGruppo, with its soil limits 5 and 50 and groundwater limit 0.5. sommaSuolo reads
        // this group's sums.
        d.exec("INSERT INTO Raggruppamenti (Numero, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, "
               "DescrizioneUK) VALUES (?, 5, 50, 0.5, 'Gruppo', 'Group')",
               kGruppo);
        struct Voce { int id; const char* it; const char* en; int organico, idrocarburi, gruppo; };
        // The "ZZ" prefix sorts these entries after the template's when listed by name. The two
        // fractions differ from the others by Idrocarburi = 1.
        for (Voce v : {Voce{kIdOrganico, "ZZ Alfa", "ZZ Alpha", 1, 0, kGruppo},
                       Voce{kIdInorganico, "ZZ Beta", "ZZ Beta", 0, 0, 0},
                       Voce{kIdFrazione, "ZZ Frazione", "ZZ Fraction", 1, 1, kGruppo},
                       Voce{kIdFrazione2, "ZZ Frazione 2", "ZZ Fraction 2", 1, 1, 0}})
            for (bool it : {true, false})
                d.exec("INSERT INTO " + std::string(it ? "ElencoContaminanti" : "ElencoContaminantiUK") +
                           " (ID, CAS, Descrizione, ordinamento, Organico, Idrocarburi, NumeroGruppo1, NumeroGruppo2, "
                           "NumeroGruppo3, TipoIdrocarburi, ClasseIdrocarburi, GruppoIdrocarburi) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 'AL', 'MA', 99)",
                       v.id, "CAS-" + std::to_string(v.id), it ? v.it : v.en, 100000 + v.id, v.organico,
                       v.idrocarburi, v.gruppo);
        // Loaded only after the inserts, so the model is read with the new group and catalogue
        // rows already present.
        LeggiProgetto(stato, modello, notifier);
    }

    void zona(const std::string& codice) {
        // The zone's description becomes "Zona <code>", which the summary shows, for example "Zona
        // Z1".
        ASSERT_EQ(AggiungiZona(stato, modello, {codice, "I-" + codice, "Zona " + codice, "R", ""}), "OK");
    }
    // The samples taken at a point: 1 taken, 0 not.
    struct Campioni {
        // By default, a point has a soil sample only.
        int suolo = 1, falda = 0, eluato = 0, eluato2 = 0;
    };
    // falda set to 1 adds a groundwater sample to the soil one. For example, punto("Z1", "P2",
    // "20", 1).
    void punto(const std::string& zona, const std::string& codice, const std::string& umidita = "20",
               int falda = 0) {
        punto(zona, codice, Campioni{1, falda, 0, 0}, umidita);
    }
    void punto(const std::string& zona, const std::string& codice, Campioni campioni,
               const std::string& umidita = "20") {
        CampiPunto p;
        p.Codice = codice;
        // Fixed coordinates. The point heading shows them as "X=1 / Y=2 / Z=0.5", with the
        // separator the view is given.
        p.CoordX = "1";
        p.CoordY = "2";
        p.CoordZ = "0.5";
        p.PianoCampagna = "100";
        // The moisture percentage that the t.q. value is derived from.
        p.Umidita = umidita;
        p.CampioneSuolo = campioni.suolo;
        p.CampioneFalda = campioni.falda;
        p.CampioneEluato = campioni.eluato;
        p.Eluatosopra2mm = campioni.eluato2;
        ASSERT_EQ(AggiungiPunto(stato, modello, zona, p), "OK");
    }
    void contaminante(const std::string& zona, const std::string& punto, int id, const std::string& ss,
                      const std::string& tq = "", const std::string& falda = "", const std::string& eluato = "",
                      const std::string& eluato2 = "") {
        // Zone and point are found by code. The five strings are s.s., t.q., groundwater, leaching
        // and leaching > 2 mm, and empty ones are left empty.
        ASSERT_EQ(AggiungiContaminantePunto(stato, modello, TrovaIndiceZona(modello, zona),
                                            TrovaIndicePunto(modello, zona, punto), id,
                                            {ss, tq, falda, eluato, eluato2}),
                  "OK");
    }
    double sommaSuolo(const std::string& zona, const std::string& punto) {
        // The group's soil sum for the point. After 100 of kIdOrganico, the only non-fraction
        // entry in kGruppo, it reads 100.
        return stato.DatabaseProgetto
            .scalar("SELECT ConcSuolo FROM RagSup WHERE CodiceCatastaleZona = ? AND CodicePunto = ? AND Numero = ?",
                    {zona, punto, kGruppo})
            .toDouble();
    }
    long long righe(const std::string& zona, const std::string& punto) {
        // Rows of the point in ContaminantiSelezionati: one per contaminant added.
        return stato.DatabaseProgetto
            .scalar("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodiceCatastaleZona = ? AND CodicePunto = ?",
                    {zona, punto})
            .toInt();
    }
};

}  // namespace entrytest
