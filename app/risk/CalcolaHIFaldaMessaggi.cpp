/*
 * Builds the warning shown when a zone lacks one of its parameter rows. It picks Italian or
 * English text by the flag passed in and appends the zone code.
 */
#include "app/risk/CalcolaHIFaldaMessaggi.h"

#include <utility>

namespace {

std::string Testo(bool italiano, const char* it, const char* en) { return italiano ? it : en; }

std::string Titolo(bool italiano) { return Testo(italiano, "Errore", "Error"); }

// By RigaZonaMancante: ParametriEsposizioneUmana, ParametriSito, Zone.
constexpr std::pair<const char*, const char*> kRigheMancanti[] = {
    {"La tabella ParametriEsposizioneUmana non contiene valori Zona : ",
     "Table Human exposure parameters is empty for Zone : "},
    {"La tabella ParametriSito non contiene valori Zona : ", "Tabele Site parameters is empty Zone : "},
    {"La tabella CaratteristicheSito non contiene valori Zona : ", "Table Site characteristics is empty Zone : "},
};

}  // namespace

void AvvisaRigaZonaMancanteHI(Notifier& n, bool italiano, RigaZonaMancante tabella, const std::string& codiceZona) {
    // The enum's value is used as the array index, so kRigheMancanti must follow the enum's order.
    const auto& [it, en] = kRigheMancanti[static_cast<int>(tabella)];
    n.messaggio(Testo(italiano, it, en) + codiceZona, Titolo(italiano), Notifier::Tipo::Attenzione);
}
