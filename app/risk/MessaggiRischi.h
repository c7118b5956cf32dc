#pragma once
#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "app/common/Notifier.h"

// The per-zone parameter rows the computation cannot go on without.
enum class RigaZonaMancante { ParametriEsposizioneUmana, ParametriSito, Zone };

void AvvisaRigaZonaMancante(Notifier& n, bool italiano, RigaZonaMancante tabella, const std::string& codiceZona);
void AvvisaParametriContaminanteMancanti(Notifier& n, std::int64_t idContaminante);
void AvvisaContaminanteFuoriCatalogo(Notifier& n, std::int64_t idContaminante, const std::string& descrizione);

enum class CalcoloNonSalvato { Rischi, HIFalda };

// A statistics step began and did not complete: its results are out of date, nothing is computed
// from them. A step not done (PassoNonEseguito): the command tells the cause at its end.
void AvvisaStatisticheNonAggiornate(Notifier& n, bool italiano, CalcoloNonSalvato calcolo);

// A database failure rolled a run back: the result tables keep what they held before it. Another
// program's hold on the file is a step not done, as above.
void AvvisaCalcoloNonSalvato(Notifier& n, bool italiano, CalcoloNonSalvato calcolo, const std::exception& errore);
// The words of a computation's progress, `zone` zones done of `totale`.
std::string AvanzamentoCalcolo(CalcoloNonSalvato calcolo, int zone, int totale, bool italiano);

// What went wrong row by row, told once at the end of the run.
class RapportoRischi {
public:
    void nonCalcolabile(const std::string& codiceZona, std::int64_t id, const std::string& descrizione);
    void rigaSaltata(const std::string& codiceZona, std::int64_t id, std::int64_t numeroStatistica);
    void invia(Notifier& n, bool italiano) const;

private:
    struct Elenco {
        std::vector<std::string> righe;
        std::set<std::string> viste;
        void aggiungi(std::string riga);
    };
    Elenco nonCalcolabili_, saltate_;
};
