#pragma once
#include <string>

// Title bar and message texts of the shell, by language ("IT" or any other code).

enum class ComandoFile { Nuovo, Apri, Salva };

// At program start: "… : " followed by " nessuno" / " none".
std::string TitoloAllAvvio(bool italiano);
// After a file command, followed by the file title as the dialog returned it.
std::string TitoloProgetto(bool italiano, ComandoFile comando, const std::string& titoloFile);
// With no project, after "Chiudi progetto" or a command that failed.
std::string TitoloSenzaProgetto(bool italiano);
// The project box with no project.
std::string CasellaSenzaProgetto(bool italiano);

std::string TitoloAttenzione(bool italiano);
std::string DomandaSovrascrivere(bool italiano);
std::string DomandaUscita(bool italiano);
std::string RifiutoCasoComplesso(bool italiano);

std::string ErroreFileMancante(bool italiano, const std::string& percorso);
std::string ErroreNonProgetto(bool italiano, const std::string& percorso);
std::string ErroreModello(bool italiano, const std::string& dettaglio);
std::string ErroreNomeModello(bool italiano);
std::string ErroreProgettoChiuso(bool italiano, const std::string& percorso, const std::string& dettaglio);
std::string ErroreSalvataggio(bool italiano, const std::string& percorso, const std::string& dettaglio);
std::string ErroreCalcolo(bool italiano, const std::string& dettaglio);
std::string ErroreLetturaModo(bool italiano, const std::string& dettaglio);
std::string ErroreScritturaModo(bool italiano, const std::string& dettaglio);
