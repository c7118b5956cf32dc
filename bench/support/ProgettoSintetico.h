#pragma once
// What the benchmarks on a synthetic project share: its size, the template it is copied from,
// a notifier that stays quiet and the baseline they are set against.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/common/Notifier.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace benchsupport {

// 20 zones × 200 points × 50 contaminants = 200,000 concentration rows.
inline constexpr int kZone = 20;
inline constexpr int kPuntiPerZona = 200;
inline constexpr int kContaminantiPerPunto = 50;

class NessunAvviso : public Notifier {
public:
    void messaggio(const std::string&, const std::string&, Tipo) override {}
    void abilitaMenu(VoceMenu, bool) override {}
};

// The folder of this program, where the build puts the template and the engine library.
inline std::string CartellaProgramma() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// A copy of the built template in the temporary folder, removed when the run ends; the process
// number keeps two runs side by side apart.
class CopiaModello {
public:
    explicit CopiaModello(const std::string& nome)
        : percorso_((std::filesystem::temp_directory_path() / (nome + "-" + std::to_string(::getpid()) + ".mdb"))
                        .string()) {
        std::filesystem::copy_file(CartellaProgramma() + "/Corvanel31.mdb", percorso_,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~CopiaModello() {
        std::error_code ignorato;
        std::filesystem::remove(percorso_, ignorato);
    }
    CopiaModello(const CopiaModello&) = delete;
    CopiaModello& operator=(const CopiaModello&) = delete;

    const std::string& percorso() const { return percorso_; }

private:
    std::string percorso_;
};

// The first contaminants of the catalogue in its display order, as many as a point holds.
inline std::vector<int> PrimiIdentificativi(platform::db::Database& d) {
    std::vector<int> id;
    for (auto rs = d.query("SELECT ID FROM ElencoContaminanti ORDER BY ordinamento LIMIT ?", {kContaminantiPerPunto});
         !rs.eof(); rs.moveNext())
        id.push_back(static_cast<int>(rs[0].toInt()));
    return id;
}

// The baseline: one read of every concentration row through platform/db.
inline void LetturaRigheUnaVolta(benchmark::State& state, platform::db::Database& d) {
    for (auto _ : state) {
        auto rs = d.query("SELECT * FROM ContaminantiSelezionati");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}

}  // namespace benchsupport
