/*
 * Test helpers that give each test its own temporary folder, removed with its contents on
 * destruction, and fill it with copies of the built template or with text files. progettoCon and
 * righe open such a copy through the database layer to add zones and points or count rows.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/Database.h"
#include "support/Env.h"

namespace testshell {

// A folder of its own per test, removed afterwards, with copies of the built template.
class CartellaProva {
public:
    CartellaProva() {
        std::string modello = (std::filesystem::temp_directory_path() / "corvanel-shell-XXXXXX").string();
        // mkdtemp fills in the trailing X characters in place; on failure cartella_ stays empty
        // and percorso returns just the bare name.
        if (mkdtemp(modello.data()))
            cartella_ = modello;
    }
    ~CartellaProva() {
        std::error_code ignorato;
        std::filesystem::remove_all(cartella_, ignorato);
    }
    // Copying is deleted because two owners would each remove the same folder.
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;

    std::string percorso(const std::string& nome) const { return (cartella_ / nome).string(); }

    static std::string modelloCostruito() { return testsupport::binDir() + "/Corvanel31.mdb"; }

    std::string copiaModello(const std::string& nome) const {
        // An existing file of the same name is overwritten, so a name can be reused for a fresh
        // copy.
        std::filesystem::copy_file(modelloCostruito(), percorso(nome),
                                   std::filesystem::copy_options::overwrite_existing);
        return percorso(nome);
    }

    std::string fileDiTesto(const std::string& nome, const std::string& testo) const {
        std::ofstream(percorso(nome)) << testo;
        return percorso(nome);
    }

private:
    std::filesystem::path cartella_;
};

// A project copy with `zone` zones and `punti` points in its first zone.
inline std::string progettoCon(const CartellaProva& cartella, const std::string& nome, int zone, int punti) {
    const std::string percorso = cartella.copiaModello(nome);
    auto db = platform::db::Database::open(percorso);
    // Zones are named Z1 to Zn, and every point is put in Z1 even when zone is 0.
    for (int z = 1; z <= zone; ++z)
        db.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest) VALUES (?, 'R', 'R')",
                "Z" + std::to_string(z));
    for (int p = 1; p <= punti; ++p)
        db.exec("INSERT INTO Punti (Codice, CodiceCatastaleZona) VALUES (?, 'Z1')", "P" + std::to_string(p));
    return percorso;
}

inline long long righe(const std::string& percorso, const std::string& tabella) {
    auto db = platform::db::Database::open(percorso);
    // The table name is quoted because it is spliced into the SQL text rather than bound.
    return db.scalar("SELECT COUNT(*) FROM " + platform::db::quote(tabella)).toInt();
}

}  // namespace testshell
