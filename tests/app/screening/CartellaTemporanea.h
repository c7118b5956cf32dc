/*
 * Gives a test an empty folder of its own under the system temporary directory, created on
 * construction and deleted with its contents on destruction.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace screeningtest {

// An empty folder of its own under the temporary folder, removed with its contents.
class CartellaTemporanea {
public:
    CartellaTemporanea() {
        std::string modello = (std::filesystem::temp_directory_path() / "screening-dir-XXXXXX").string();
        // mkdtemp overwrites the six X's in the buffer with the chosen name, so the string itself
        // then holds the new folder's path.
        if (!mkdtemp(modello.data()))
            throw std::runtime_error("no temporary folder");
        percorso_ = modello;
    }
    ~CartellaTemporanea() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(percorso_, ec);
    }
    // Copies are refused so that two objects never remove the same folder.
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    const std::string& percorso() const { return percorso_; }
    std::string file(const std::string& nome) const { return percorso_ + "/" + nome; }

private:
    std::string percorso_;
};

}  // namespace screeningtest
