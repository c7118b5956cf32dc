#pragma once
#include <memory>
#include <string>

#include "support/FileBloccato.h"

namespace testsupport {

// Another program locks the project file whole just after the project's next commit: the save
// goes through, and whatever reads the file after it finds the file in use, as when a second
// copy of the program takes the file between a save and the redraw that follows it. Released
// when this goes.
class BloccoDopoSalvataggio {
public:
    BloccoDopoSalvataggio(platform::db::Database& progetto, std::string percorso);
    ~BloccoDopoSalvataggio();
    BloccoDopoSalvataggio(const BloccoDopoSalvataggio&) = delete;
    BloccoDopoSalvataggio& operator=(const BloccoDopoSalvataggio&) = delete;

    // True once the lock has been taken.
    bool preso() const { return blocco_ != nullptr; }

private:
    static int allaCommit(void* contesto);
    static int aOgniIstruzione(unsigned tipo, void* contesto, void* istruzione, void* testo);

    platform::db::Database& progetto_;
    std::string percorso_;
    bool salvato_ = false;
    std::unique_ptr<FileBloccato> blocco_;
};

}  // namespace testsupport
