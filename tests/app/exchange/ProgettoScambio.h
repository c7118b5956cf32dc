#pragma once
// A project for the text-file tests: a copy of the built template with catalogue entries and
// contaminant groups of its own, so that expected sums do not hang on the reference data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ProgettoAperto.h"

namespace scambiotest {

namespace db = platform::db;

inline constexpr int kGruppoA = 50;   // limits 5 / 50 / 0.5
inline constexpr int kGruppoB = 49;   // limits 7 / 70 / 0.7
inline constexpr int kIdA = 9001;          // group A
inline constexpr int kIdAB = 9002;         // groups A and B
inline constexpr int kIdSenzaGruppo = 9003;
inline constexpr int kIdA2 = 9004;         // group A
inline constexpr int kIdA3 = 9005;         // group A

using Riga = std::vector<db::Value>;

class ProgettoScambio : public testsupport::ProgettoAperto {
public:
    explicit ProgettoScambio(const std::string& lingua = "IT") : ProgettoAperto(lingua) {
        db().exec("INSERT INTO Raggruppamenti (Numero, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, "
                  "DescrizioneUK) VALUES (?, 5, 50, 0.5, 'Gruppo A', 'Group A')", kGruppoA);
        db().exec("INSERT INTO Raggruppamenti (Numero, LimiteSuoloA, LimiteSuoloB, LimiteFalda, Descrizione, "
                  "DescrizioneUK) VALUES (?, 7, 70, 0.7, 'Gruppo B', 'Group B')", kGruppoB);
        struct Voce { int id, g1, g2; };
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
            for (Voce v : {Voce{kIdA, kGruppoA, 0}, Voce{kIdAB, kGruppoA, kGruppoB}, Voce{kIdSenzaGruppo, 0, 0},
                           Voce{kIdA2, kGruppoA, 0}, Voce{kIdA3, kGruppoA, 0}})
                db().exec("INSERT INTO " + db::quote(tabella) +
                              " (ID, Descrizione, ordinamento, NumeroGruppo1, NumeroGruppo2, NumeroGruppo3) "
                              "VALUES (?, ?, ?, ?, ?, 0)",
                          v.id, "Sostanza " + std::to_string(v.id), 100000 + v.id, v.g1, v.g2);
        ricarica();
    }

    // Zones of land use "R", in the order given; the model is reloaded.
    void zone(std::initializer_list<const char*> codici) {
        for (const char* codice : codici)
            db().exec("INSERT INTO Zone (CodiceCatastale, Descrizione, Destinazione, SelDest) VALUES (?, ?, 'R', 'R')",
                      codice, std::string("Zona ") + codice);
        ricarica();
    }

    long long conta(const std::string& tabella) {
        return db().scalar("SELECT COUNT(*) FROM " + db::quote(tabella)).toInt();
    }

    // The rows of a query, every value as stored.
    std::vector<Riga> righe(const std::string& sql) {
        std::vector<Riga> tutte;
        for (auto rs = db().query(sql); !rs.eof(); rs.moveNext()) {
            Riga r;
            for (int i = 0; i < static_cast<int>(rs.fieldCount()); ++i)
                r.push_back(rs[i]);
            tutte.push_back(std::move(r));
        }
        return tutte;
    }

    std::vector<std::string> messaggi() const {
        std::vector<std::string> testi;
        for (const auto& m : notifier.messaggi)
            testi.push_back(m.testo);
        return testi;
    }

    // Makes every insert into `tabella` fail, as a full disk would; `quando` narrows it.
    void guastaScritture(const std::string& tabella, const std::string& quando = "1") {
        db().execute("CREATE TRIGGER guasto BEFORE INSERT ON " + db::quote(tabella) + " WHEN " + quando +
                     " BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    }
};

}  // namespace scambiotest
