#pragma once
#include <string>

#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"

// The group sums of a point in RagSup, kept by increments as the point's contaminants
// change: soil on dry matter (ConcSuoloSS) into ConcSuolo, groundwater into ConcFalda,
// for each group of the contaminant's catalogue entry.

// A stored sum or concentration as every change starts from it: its 15-digit form, so
// repeated increments leave no residue; a sum that rounding left below zero reads 0. A value
// that is no finite number raises platform::db::Error: read as 0, an overflowed sum would let
// the group row go while its members stay.
double ValoreSomma(const platform::db::Value& v);

// Which sum of the contaminant's groups the change would carry beyond the range of a number:
// checked before anything is written, so the entry can be refused.
enum class SommaFuoriScala { Nessuna, Suolo, Falda };
SommaFuoriScala ControllaSommeGruppo(platform::db::Database& db, const ModelloProgetto& m, const std::string& zona,
                                     const std::string& punto, int idContaminante, double vecchioSuolo,
                                     double vecchiaFalda, double nuovoSuolo, double nuovaFalda);

// Moves each group sum from the old values of a contaminant to the new ones (old 0 when
// it is added); a group without its row gets one, with the group's limits and names.
void AggiornaSommeGruppo(platform::db::Database& db, const ModelloProgetto& m, const std::string& zona,
                         const std::string& punto, int idContaminante, double vecchioSuolo, double vecchiaFalda,
                         double nuovoSuolo, double nuovaFalda);

// Takes a deleted contaminant's values off its groups' sums; a row whose two sums come to
// 0 goes. Groups without a row are left alone.
void TogliDalleSommeGruppo(platform::db::Database& db, const ModelloProgetto& m, const std::string& zona,
                           const std::string& punto, int idContaminante, double vecchioSuolo, double vecchiaFalda);
