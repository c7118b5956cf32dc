#include "app/shell/gui/CatalogoFinestre.h"

#include <algorithm>

#include "app/common/gui/ContestoFinestra.h"
#include "app/entry/gui/DatiIniziali.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/results/gui/Grafici.h"
#include "app/results/gui/HIFalda.h"
#include "app/results/gui/RischiIdrocarburi.h"
#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/screening/gui/Livello1.h"
#include "app/screening/gui/Statistiche.h"
#include "app/shell/gui/Info.h"
#include "app/shell/gui/SelMenu.h"

namespace {

using Posto = RigaCatalogo::Posto;
using Lingua = RigaCatalogo::Lingua;
using V = VoceMenu;
using F = Finestra;

QWidget* FaiInfo(const ContestoFinestra&, QWidget* genitore) { return new Info(true, genitore); }
QWidget* FaiInfoUK(const ContestoFinestra&, QWidget* genitore) { return new Info(false, genitore); }
QWidget* FaiDatiIniziali(const ContestoFinestra& contesto, QWidget* genitore) { return new DatiIniziali(contesto, genitore); }
QWidget* FaiContNeiPunti(const ContestoFinestra& contesto, QWidget* genitore) {
    return new ContNeiPunti(contesto, genitore);
}
// The level-1 command checks the project afresh, so the window shows what is stored now.
QWidget* FaiLivello1(const ContestoFinestra& contesto, QWidget* genitore) {
    VerificaSuperamenti(contesto.stato, contesto.modello, contesto.notifier);
    return new Livello1(contesto, genitore);
}
QWidget* FaiStatistiche(const ContestoFinestra& contesto, QWidget* genitore) {
    return new Statistiche(contesto, genitore);
}
// The result commands run the computation the window reads, then make it.
QWidget* FaiHIFalda(const ContestoFinestra& contesto, QWidget* genitore) {
    CalcolaHIFalda(contesto.stato, contesto.modello, contesto.notifier);
    return new HIFalda(contesto, genitore);
}
QWidget* FaiRischiIdrocarburi(const ContestoFinestra& contesto, QWidget* genitore) {
    CalcolaRischi(contesto.stato, contesto.modello, contesto.notifier);
    return new RischiIdrocarburi(contesto, genitore);
}
QWidget* FaiGrafici(const ContestoFinestra& contesto, QWidget* genitore) { return new Grafici(contesto, genitore); }
QWidget* FaiSelMenu(const ContestoFinestra& contesto, QWidget* genitore) { return new SelMenu(contesto, genitore); }

}  // namespace

const Catalogo& CatalogoFinestre() {
    // In the order of ChiudiForm; the windows it leaves open follow.
    static const Catalogo catalogo = {
        {F::DatiIniziali, V::MenuDiretta, FaiDatiIniziali, Posto::Figlia, 1, 4},
        {F::ContNeiPunti, V::MenuContPunti, FaiContNeiPunti, Posto::Figlia, 2, 2},
        {F::Livello1, V::MenuLivello1Int, FaiLivello1, Posto::Figlia, 3, 9},
        {F::Percorsi, V::MenuRiassunto, nullptr, Posto::Figlia, 4, 10},
        {F::Sito, std::nullopt, nullptr, Posto::Separata, 5, 14},
        {F::Riepilogo, V::MenuParametri, nullptr, Posto::Figlia, 6, 11},
        {F::Statistiche, V::MenuStat, FaiStatistiche, Posto::Figlia, 7, 15},
        {F::RischiCanc, V::MenuRischiCanc, nullptr, Posto::Figlia, 8, 12},
        {F::RischiNonCanc, V::MenuRischiNonCanc, nullptr, Posto::Figlia, 9, 13},
        {F::HIFalda, V::MenuHi, FaiHIFalda, Posto::Figlia, 10, 6},
        {F::CRA, V::MenuCra, nullptr, Posto::Figlia, 11, 3},
        {F::RischiIdrocarburi, V::MenuRischiIdrocarburi, FaiRischiIdrocarburi, Posto::Figlia, 12, 0},
        {F::CRAIdrocarburi, V::MenuCraIdrocarburi, nullptr, Posto::Figlia, 13, 0},
        {F::Grafici, V::MenuPeso, FaiGrafici, Posto::Figlia, 14, 5},
        {F::Info, V::MenuInfo, FaiInfo, Posto::Separata, 15, 7, Lingua::Italiano},
        {F::InfoUK, V::MenuInfo, FaiInfoUK, Posto::Separata, 16, 8, Lingua::Inglese},
        {F::SelMenu, V::MenuUser, FaiSelMenu, Posto::Separata, 17, 0},
        // The concentration dialog and the hydrocarbon editor belong to the contamination window.
        {F::Contaminanti, std::nullopt, nullptr, Posto::Separata, 0, 1},
        {F::Idrocarburi, std::nullopt, nullptr, Posto::Figlia, 0, 0},
    };
    return catalogo;
}

std::vector<Finestra> ListaChiusura(const Catalogo& catalogo, int RigaCatalogo::*posto) {
    std::vector<const RigaCatalogo*> righe;
    for (const RigaCatalogo& riga : catalogo)
        if (riga.*posto > 0)
            righe.push_back(&riga);
    std::sort(righe.begin(), righe.end(), [posto](const RigaCatalogo* a, const RigaCatalogo* b) {
        return a->*posto < b->*posto;
    });
    std::vector<Finestra> lista;
    for (const RigaCatalogo* riga : righe)
        lista.push_back(riga->finestra);
    return lista;
}
