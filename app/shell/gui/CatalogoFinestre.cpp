/*
 * Lists every window the main window manages, with a factory for each buildable one, and turns the
 * list into closing orders. Each row names the window, the menu entry that opens it, its factory,
 * whether it is a child or a top-level window, its places in the ChiudiForm and ScaricaTutto
 * lists, and the language it serves. ListaChiusura takes one of the two place columns through a
 * pointer to member and returns the windows in that column's order. The factories only build the
 * window with the given context and parent.
 */
#include "app/shell/gui/CatalogoFinestre.h"

#include <algorithm>
#include <memory>

#include "app/common/gui/ContestoFinestra.h"
#include "app/entry/gui/DatiIniziali.h"
#include "app/entry/gui/ContNeiPunti.h"
#include "app/parameters/gui/EditoriSchede.h"
#include "app/parameters/gui/Riepilogo.h"
#include "app/results/gui/CRA.h"
#include "app/results/gui/RischiCanc.h"
#include "app/results/gui/RischiNonCanc.h"
#include "app/results/gui/Grafici.h"
#include "app/results/gui/HIFalda.h"
#include "app/results/gui/RischiIdrocarburi.h"
#include "app/screening/gui/Livello1.h"
#include "app/screening/gui/Statistiche.h"
#include "app/shell/gui/Info.h"
#include "app/shell/gui/SelMenu.h"
#include "app/shell/gui/Sito.h"
#include "app/parameters/gui/Percorsi.h"

namespace {

using Posto = RigaCatalogo::Posto;
using Lingua = RigaCatalogo::Lingua;
using V = VoceMenu;
using F = Finestra;

// The two help windows differ only in the language flag given to Info; the catalogue picks one by
// the run's language.
QWidget* FaiInfo(const ContestoFinestra&, QWidget* genitore) { return new Info(true, genitore); }
QWidget* FaiInfoUK(const ContestoFinestra&, QWidget* genitore) { return new Info(false, genitore); }
QWidget* FaiDatiIniziali(const ContestoFinestra& contesto, QWidget* genitore) { return new DatiIniziali(contesto, genitore); }
QWidget* FaiContNeiPunti(const ContestoFinestra& contesto, QWidget* genitore) {
    return new ContNeiPunti(contesto, genitore);
}
QWidget* FaiLivello1(const ContestoFinestra& contesto, QWidget* genitore) { return new Livello1(contesto, genitore); }
QWidget* FaiStatistiche(const ContestoFinestra& contesto, QWidget* genitore) {
    return new Statistiche(contesto, genitore);
}
QWidget* FaiSito(const ContestoFinestra& contesto, QWidget* genitore) { return new Sito(contesto, genitore); }
QWidget* FaiPercorsi(const ContestoFinestra& contesto, QWidget* genitore) {
    auto* finestra = new Percorsi(contesto, genitore);
    // The editors are built with the new window as their parent, and the window takes ownership of
    // them.
    finestra->impostaEditori(std::make_unique<EditoriSchede>(contesto, finestra));
    return finestra;
}
QWidget* FaiRiepilogo(const ContestoFinestra& contesto, QWidget* genitore) { return new Riepilogo(contesto, genitore); }
QWidget* FaiHIFalda(const ContestoFinestra& contesto, QWidget* genitore) { return new HIFalda(contesto, genitore); }
QWidget* FaiRischiIdrocarburi(const ContestoFinestra& contesto, QWidget* genitore) {
    return new RischiIdrocarburi(contesto, genitore);
}
QWidget* FaiGrafici(const ContestoFinestra& contesto, QWidget* genitore) { return new Grafici(contesto, genitore); }
QWidget* FaiSelMenu(const ContestoFinestra& contesto, QWidget* genitore) { return new SelMenu(contesto, genitore); }

}  // namespace

// Built once, on the first call. Sito has no menu entry, and Info and InfoUK share MenuInfo;
// SelMenu has no ScaricaTutto place, so that list leaves it open. Contaminanti and Idrocarburi
// have no factory and no menu entry, and Idrocarburi has no place in either list.
const Catalogo& CatalogoFinestre() {
    // In the order of ChiudiForm; the windows it leaves open follow.
    static const Catalogo catalogo = {
        {F::DatiIniziali, V::MenuDiretta, FaiDatiIniziali, Posto::Figlia, 1, 4},
        {F::ContNeiPunti, V::MenuContPunti, FaiContNeiPunti, Posto::Figlia, 2, 2},
        {F::Livello1, V::MenuLivello1Int, FaiLivello1, Posto::Figlia, 3, 9},
        {F::Percorsi, V::MenuRiassunto, FaiPercorsi, Posto::Figlia, 4, 10},
        {F::Sito, std::nullopt, FaiSito, Posto::Separata, 5, 14},
        {F::Riepilogo, V::MenuParametri, FaiRiepilogo, Posto::Figlia, 6, 11},
        {F::Statistiche, V::MenuStat, FaiStatistiche, Posto::Figlia, 7, 15},
        {F::RischiCanc, V::MenuRischiCanc, FaiRischiCanc, Posto::Figlia, 8, 12},
        {F::RischiNonCanc, V::MenuRischiNonCanc, FaiRischiNonCanc, Posto::Figlia, 9, 13},
        {F::HIFalda, V::MenuHi, FaiHIFalda, Posto::Figlia, 10, 6},
        {F::CRA, V::MenuCra, FaiCRA, Posto::Figlia, 11, 3},
        // The two hydrocarbon windows close on a project change too: their rows belong to the
        // project they were opened on.
        {F::RischiIdrocarburi, V::MenuRischiIdrocarburi, FaiRischiIdrocarburi, Posto::Figlia, 12, 17},
        {F::CRAIdrocarburi, V::MenuCraIdrocarburi, FaiCRAIdrocarburi, Posto::Figlia, 13, 16},
        {F::Grafici, V::MenuPeso, FaiGrafici, Posto::Figlia, 14, 5},
        {F::Info, V::MenuInfo, FaiInfo, Posto::Separata, 15, 7, Lingua::Italiano},
        {F::InfoUK, V::MenuInfo, FaiInfoUK, Posto::Separata, 16, 8, Lingua::Inglese},
        {F::SelMenu, V::MenuUser, FaiSelMenu, Posto::Separata, 17, 0},
        // The concentration dialog and the hydrocarbon editor belong to the contamination window.
        {F::Contaminanti, std::nullopt, nullptr, Posto::Separata, 0, 1},
        {F::Idrocarburi, std::nullopt, nullptr, Posto::Figlia, 0, 0},
    };
    // A reference to the static catalogue, valid for the whole run.
    return catalogo;
}

// Places of 0 mean "not in this list". For example, with &RigaCatalogo::inScaricaTutto the list
// starts Contaminanti (1), ContNeiPunti (2), CRA (3), and ends RischiIdrocarburi (17).
std::vector<Finestra> ListaChiusura(const Catalogo& catalogo, int RigaCatalogo::*posto) {
    // Pointers into `catalogo`, used only within this call.
    std::vector<const RigaCatalogo*> righe;
    for (const RigaCatalogo& riga : catalogo)
        if (riga.*posto > 0)
            righe.push_back(&riga);
    // std::sort is not stable, so two rows with the same place would come in no fixed order; the
    // catalogue's places in each column are all different.
    std::sort(righe.begin(), righe.end(), [posto](const RigaCatalogo* a, const RigaCatalogo* b) {
        return a->*posto < b->*posto;
    });
    std::vector<Finestra> lista;
    for (const RigaCatalogo* riga : righe)
        lista.push_back(riga->finestra);
    return lista;
}
