/*
 * Builds the panels over the window and points the soil panel's formula button and image, and the
 * source panel's drawing and legend buttons, at the window's viewers.
 */
#include "app/parameters/gui/EditoriSchede.h"

#include <QPushButton>

#include "app/parameters/gui/PannelloSorgenti.h"
#include "app/parameters/gui/PannelloTerreno.h"
#include "app/parameters/gui/Percorsi.h"
#include "platform/ui/ClickLabel.h"

EditoriSchede::EditoriSchede(const ContestoFinestra& contesto, Percorsi* finestra) : pannelli_(contesto, finestra) {
    const PannelloTerreno& terreno = pannelli_.FrameIntParTer();
    // finestra is the context of each connection, so they end with the window. Each call passes
    // the control's object name to apriFormule.
    QObject::connect(terreno.Command34(), &QPushButton::clicked, finestra,
                     [finestra] { finestra->apriFormule("Command34"); });
    QObject::connect(terreno.Image14(), &platform::ui::ClickLabel::clicked, finestra,
                     [finestra] { finestra->apriFormule("Image14"); });
    const PannelloSorgenti& sorgenti = pannelli_.FrameNew();
    QObject::connect(sorgenti.Command22(), &QPushButton::clicked, finestra, &Percorsi::apriSchema);
    QObject::connect(sorgenti.PulsanteLegenda(), &QPushButton::clicked, finestra, &Percorsi::mostraLegenda);
}
