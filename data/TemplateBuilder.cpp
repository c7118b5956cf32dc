// Builds the template database Corvanel31.mdb: the project schema, the statistics scenarios,
// the catalogue in both languages, the groups and the default rows. Usage:
//   template_builder schema.sql scenarios.sql catalogue.csv groups.csv defaults.csv Corvanel31.mdb
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "TemplateLoad.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void build(char** argv, const std::string& target) {
    using platform::db::Database;
    Database db = Database::open(target, Database::OpenMode::CreateNew);
    db.executeScript(readFile(argv[1]));
    const templatedata::CsvTable catalogue = templatedata::readCsv(argv[3]);
    platform::db::Transaction tx(db);
    templatedata::loadScenarios(db, readFile(argv[2]));
    templatedata::loadCatalogue(db, catalogue, "ElencoContaminanti", "Descrizione");
    templatedata::loadCatalogue(db, catalogue, "ElencoContaminantiUK", "DescrizioneUK");
    templatedata::loadRows(db, templatedata::readCsv(argv[4]), "Raggruppamenti");
    templatedata::loadDefaults(db, templatedata::readCsv(argv[5]));
    tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: template_builder schema.sql scenarios.sql catalogue.csv groups.csv defaults.csv "
                     "output.mdb\n";
        return 2;
    }
    const std::string output = argv[6];
    // Built aside and renamed, so a failed build never leaves a half-filled template behind.
    const std::string partial = output + ".partial";
    std::error_code ec;
    std::filesystem::remove(partial, ec);
    try {
        build(argv, partial);
        std::filesystem::rename(partial, output);
    } catch (const std::exception& e) {
        std::filesystem::remove(partial, ec);
        std::cerr << "template_builder: error: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
