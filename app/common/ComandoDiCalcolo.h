#pragma once
#include <utility>
#include <vector>

#include "app/common/Notifier.h"

// A command of the user that runs several steps of computation on the project (the level-1
// check, the statistics step, the risks, the groundwater indices): while it lives, the steps not
// done that its notifier is told of (PassoNonEseguito) are gathered, and told in one message when
// it ends, each step's account in the order the steps ran, then the cause once, last. No step
// asks for the computation to be run again while the command goes on. Another program's hold on
// the file is the cause told whenever a step met it: statistics it left out of date follow from
// it. A command run inside another adds its steps to the outer one.
class ComandoDiCalcolo {
public:
    explicit ComandoDiCalcolo(Notifier& notifier);
    ~ComandoDiCalcolo();
    ComandoDiCalcolo(const ComandoDiCalcolo&) = delete;
    ComandoDiCalcolo& operator=(const ComandoDiCalcolo&) = delete;

    // Tells what was gathered now, rather than when the command goes; nothing is told twice.
    void concludi();

private:
    friend class Notifier;
    void aggiungi(PassoNonEseguito passo) { passi_.push_back(std::move(passo)); }

    Notifier& notifier_;
    bool esterno_;
    std::vector<PassoNonEseguito> passi_;
};
