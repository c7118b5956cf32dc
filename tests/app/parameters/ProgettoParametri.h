#pragma once
#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/store/ParametriDefault.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"
#include "support/TemplateProject.h"

namespace parametritest {

// A project from the built template with zones given their default parameter rows, the
// source rows of a zone and, where a test needs it, a catalogue of its own.
struct ProgettoParametri {
    explicit ProgettoParametri(const std::string& lingua = "IT", char separatore = '.') {
        stato.DatabaseProgetto = copia.open();
        stato.Lingua = lingua;
        stato.SeparatoreDecimale = separatore;
    }

    platform::db::Database& db() { return stato.DatabaseProgetto; }

    // A Zone row (SAM as given, none when empty) with the default parameter rows.
    void zona(const std::string& codice, const std::string& sam = "") {
        db().execute("INSERT INTO Zone (CodiceCatastale, Descrizione, SAM) VALUES (?, ?, ?)",
                     {codice, "Zona " + codice, sam.empty() ? platform::db::Value() : platform::db::Value(sam)});
        CreaParametriSito(stato, codice);
        CreaParametriEsposizione(stato, codice);
    }

    // A ParametriContaminanti row with sizes 100, 200 … 900; returns its ID.
    long sorgente(const std::string& zona, int idContaminante) {
        db().execute("INSERT INTO ParametriContaminanti (CodiceCatastaleZona, IDContaminante, LarSorSS, LunSorSS, "
                     "LunSorSSWind, LarSorSP, LunSorSP, SpeSorSP, LunSorSPWind, LarSorFalda, SpeSorFalda) "
                     "VALUES (?, ?, 100, 200, 300, 400, 500, 600, 700, 800, 900)",
                     {zona, idContaminante});
        return static_cast<long>(db().lastInsertRowid());
    }

    // Both catalogue tables hold only the records given: ID, ordinamento, Sol, KocKol, KdModificabile.
    struct Voce {
        int id;
        int ordine;
        double sol;
        double koc;
        int kd;
    };
    void catalogo(const std::vector<Voce>& voci) {
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"}) {
            const std::string t = tabella;
            db().execute("DELETE FROM " + t);
            for (const Voce& v : voci)
                db().execute("INSERT INTO " + t +
                                 " (ID, Descrizione, ordinamento, HW, H, KocKol, LogKow, Sol, VaPr, Dair, Dwat, "
                                 "TDIIng, SFIng, TDIinal, SFinal, KdModificabile) "
                                 "VALUES (?, ?, ?, 78.11, 0.227, ?, 2.13, ?, 95.2, 0.0895, 1.03E-05, 0.004, 0.055, "
                                 "NULL, 0.0273, ?)",
                             {v.id, (t == "ElencoContaminanti" ? "Sostanza " : "Substance ") + std::to_string(v.id),
                              v.ordine, v.koc, v.sol, v.kd});
        }
    }

    platform::db::Value valore(const std::string& sql, const std::vector<platform::db::Value>& parametri = {}) {
        return db().scalar(sql, parametri);
    }

    testsupport::TemplateProject copia;   // first, so the file outlives the connection to it
    ProgramState stato;
};

}  // namespace parametritest
