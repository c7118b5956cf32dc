#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/ProgressDialog.h"
#include "support/qt/OrologioDiProva.h"

namespace testsupport {

namespace {
qint64& ora() {
    static qint64 adesso = 1000;
    return adesso;
}
}  // namespace

qint64 OraDiProva() { return ora(); }
void AvanzaOrologio(qint64 ms) { ora() += ms; }

}  // namespace testsupport

namespace {

// One QApplication for the whole test program, made before the first test, and the progress
// dialogs on the test's clock from then on.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QApplication::instance())
            application_ = new QApplication(argc_, argv_);
        platform::ui::ProgressDialog::setClock(testsupport::OraDiProva);
    }

private:
    int argc_ = 1;
    char name_[32] = "corvanel-test";
    char* argv_[2] = {name_, nullptr};
    QApplication* application_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
