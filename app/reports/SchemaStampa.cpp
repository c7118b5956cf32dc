/*
 * Computes the horizontal positions of printed columns and chooses the Italian or English texts of
 * the print dialogs and failure messages. Every text function asks StampaInItaliano, so any
 * language other than "IT" in some letter case yields the English text. MotivoStampa builds the
 * reason that StampaNonRiuscita then wraps, choosing between the file wording and the printer
 * wording.
 */
#include "app/reports/SchemaStampa.h"

#include <algorithm>
#include <cctype>

#include "app/common/MotivoErrore.h"

// A `colonne` of 0 or less gives an empty vector. An empty `passi` puts every column at `inizio`:
// (3, 500, {}) gives 500, 500, 500.
std::vector<int> PosizioniColonne(int colonne, int inizio, const std::vector<int>& passi) {
    std::vector<int> x;
    for (int c = 0; c < colonne; ++c) {
        if (c == 0)
            x.push_back(inizio);
        else
            x.push_back(x.back() + (passi.empty() ? 0 : passi[std::min<std::size_t>(c - 1, passi.size() - 1)]));
    }
    return x;
}

// Each byte is upper-cased before the comparison, so "it" and "It" are Italian, while "ITA" or "
// IT" are not.
bool StampaInItaliano(const std::string& lingua) {
    std::string maiuscole = lingua;
    std::transform(maiuscole.begin(), maiuscole.end(), maiuscole.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return maiuscole == "IT";
}

std::string DomandaStampa(const std::string& lingua) {
    return StampaInItaliano(lingua) ? "Confermi la stampa ?" : "Are you sure you want to print ?";
}

std::string SceltaFilePdf(const std::string& lingua) {
    return StampaInItaliano(lingua) ? "Nessuna stampante installata: scegli il file PDF su cui stampare"
                                    : "No printer installed: choose the PDF file to print to";
}

std::string DomandaSovrascriverePdf(const std::string& lingua) {
    return StampaInItaliano(lingua) ? "File esistente, sovrascrivere?" : "File exists, overwrite?";
}

std::string StampaNonRiuscita(const std::string& lingua, const std::string& dettaglio) {
    return StampaInItaliano(lingua) ? "La stampa non è riuscita: " + dettaglio
                                    : "The report could not be printed: " + dettaglio;
}

// The printer wording is used when no file was chosen or when there is no system cause, even if a
// PDF was being written. Otherwise the text names the file, adds MotivoErrore's reading of the
// cause and says that an older file is unchanged.
std::string MotivoStampa(const std::string& lingua, const std::string& pdf, const std::error_code& causa) {
    const bool italiano = StampaInItaliano(lingua);
    if (pdf.empty() || !causa)
        return italiano ? "la stampante ha rifiutato il documento." : "the printer refused the document.";
    return (italiano ? "impossibile scrivere il file " : "cannot write the file ") + pdf + ": " +
           MotivoErrore(causa, italiano) +
           (italiano ? ". Un file già presente con questo nome resta com'era."
                     : ". A file already there under this name is left as it was.");
}

std::string StampaInCorso(const std::string& lingua, int pagine) {
    return (StampaInItaliano(lingua) ? "Stampa in corso: pagina " : "Printing: page ") + std::to_string(pagine);
}

std::string AnnullaStampa(const std::string& lingua) { return StampaInItaliano(lingua) ? "Annulla" : "Cancel"; }
