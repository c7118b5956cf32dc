#include <QApplication>
#include <gtest/gtest.h>

namespace {

// One QApplication for the whole test program, made before the first test.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QApplication::instance())
            application_ = new QApplication(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[32] = "corvanel-test";
    char* argv_[2] = {name_, nullptr};
    QApplication* application_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
