#pragma once
#include <exception>
#include <string>
#include <vector>

#include "app/common/Notifier.h"

// The messages of the level-1 check and of the statistics step.

// A model row or point without its table row; these texts are Italian in both languages.
enum class RigaNonTrovata { Contaminante, Punto };
void AvvisaRigaNonTrovata(Notifier& n, RigaNonTrovata cosa);

// Contaminants left out of the check, each named as "ID n (zona, punto)".
void AvvisaFuoriCatalogo(Notifier& n, bool italiano, const std::vector<std::string>& voci);

// The check failed and the project was left as it was before it. Another program's hold on the
// file is a step not done (PassoNonEseguito), told with the cause where the command ends.
void AvvisaVerificaFallita(Notifier& n, bool italiano, const std::exception& errore);

// What the statistics step could not do, told once at its end.
struct MancanzeStatistiche {
    std::vector<std::string> scenari;          // numbers of the scenarios not run: failed, or never started
    std::vector<std::string> motivi;           // why, each reason once
    std::vector<std::string> tabelle;          // statistics tables that could not be read
    std::vector<std::string> righe;            // rows left out of ContaminantiElaborati
    std::string ricostruzione;                 // why ContaminantiElaborati was not rebuilt
    bool fileInUso = false;                    // another program's hold on the file stopped the step
    std::vector<std::string> suoloSenzaTalQuale;   // point rows whose soil risk is computed from 0

    bool vuote() const {
        return scenari.empty() && motivi.empty() && tabelle.empty() && righe.empty() && ricostruzione.empty();
    }
};

// Tells what failed and names the rows whose soil "as received" is missing, in one message. A step
// that another program stopped is told as interrupted, to be repeated: a step not done
// (PassoNonEseguito), whose cause is told where the command ends.
void AvvisaStatisticheIncomplete(Notifier& n, bool italiano, const MancanzeStatistiche& mancanze);

// The step could not mark the file and so emptied nothing; when another program holds it, a step
// not done, as above.
void AvvisaStatisticheNonIniziate(Notifier& n, bool italiano, bool fileInUso, const std::string& dettaglio);
