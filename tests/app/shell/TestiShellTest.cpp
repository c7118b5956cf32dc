#include "app/shell/TestiShell.h"

#include <gtest/gtest.h>

TEST(TestiShell, TitleBarsAsTheProgramWritesThem) {
    struct Caso { std::string ottenuto; const char* atteso; };
    const Caso casi[] = {
        {TitoloAllAvvio(true), "Corvanel Ver 3.1 - Progetto corrente :  nessuno"},
        {TitoloAllAvvio(false), "Corvanel Ver 3.1 - Current project :  none"},
        {TitoloProgetto(true, ComandoFile::Nuovo, "sito"), "Corvanel Ver 3.1 - Progetto corrente : sito"},
        {TitoloProgetto(true, ComandoFile::Apri, "sito.mdb"), "Corvanel 3.1 - Progetto corrente : sito.mdb"},
        {TitoloProgetto(true, ComandoFile::Salva, "copia"), "Corvanel Ver 3.1 - Progetto corrente : copia"},
        {TitoloProgetto(false, ComandoFile::Apri, "site.mdb"), "Corvanel Ver 3.1 - current project : site.mdb"},
        {TitoloSenzaProgetto(true), "Corvanel Ver 3.1 - Progetto corrente : nessuno"},
        {TitoloSenzaProgetto(false), "Corvanel Ver 3.1 - current project : none"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.ottenuto, c.atteso);
}
