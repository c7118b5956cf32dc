// Starting the spreadsheet program copies this process, so an export frees its sheet first.
// The bytes this test program holds through operator new are counted, and the opener reads
// the count when the program would start.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/exchange/gui/CorniceFoglio.h"
#include "platform/sheet/SheetModel.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempFolder.h"

#if !defined(__SANITIZE_ADDRESS__)
namespace {

// Net bytes held through the replaced operators new, less those handed back through delete; atomic
// because allocations can come from any thread.
std::atomic<long long> gByteVivi{0};

// Each block carries its size in front, kept 16-byte aligned as malloc's blocks are.
constexpr std::size_t kTesta = 16;

void* prendi(std::size_t n) {
    // A request of 24 bytes takes 40 from malloc: the first 8 hold the size 24, and the caller
    // gets the address 16 bytes in.
    void* blocco = std::malloc(n + kTesta);
    if (!blocco)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(blocco) = n;
    gByteVivi += static_cast<long long>(n);
    return static_cast<char*>(blocco) + kTesta;
}

// Null returns at once, as delete of null must do nothing and has no header to read.
void rendi(void* p) noexcept {
    if (!p)
        return;
    // Steps back over the header to recover both the size to subtract and the address malloc gave.
    char* blocco = static_cast<char*>(p) - kTesta;
    gByteVivi -= static_cast<long long>(*reinterpret_cast<std::size_t*>(blocco));
    std::free(blocco);
}

}  // namespace

void* operator new(std::size_t n) { return prendi(n); }
void* operator new[](std::size_t n) { return prendi(n); }
// Turns the bad_alloc from prendi into nullptr, as the nothrow form requires.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return prendi(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { rendi(p); }
void operator delete[](void* p) noexcept { rendi(p); }
// Sized deletes ignore the size passed and subtract the one stored in the header.
void operator delete(void* p, std::size_t) noexcept { rendi(p); }
void operator delete[](void* p, std::size_t) noexcept { rendi(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { rendi(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { rendi(p); }
#endif

namespace {

TEST(FoglioLiberato, TheSheetIsFreedBeforeTheSpreadsheetProgramStarts) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer counts the program's memory itself";
#else
    testsupport::TempFolder cartella;
    qputenv("TMPDIR", QByteArray::fromStdString(cartella.path()));
    long long primaDelFoglio = 0, conIlFoglio = 0, allApertura = 0;
    struct Apritore final : platform::ui::DesktopOpener {
        explicit Apritore(long long& letti) : letti_(letti) {}
        bool open(const QUrl&) override {
            // The count at the moment the program would be started, taken without starting it.
            letti_ = gByteVivi;
            return true;
        }
        long long& letti_;
    } apritore(allApertura);
    platform::ui::ScriptedDialogs dialogs;
    const ContestoFoglio contesto{dialogs, apritore, "IT", ','};

    ASSERT_TRUE(MostraFoglio(
        [&](const AvanzamentoFoglio&) {
            // The baseline is taken inside the builder, just before the sheet exists.
            primaDelFoglio = gByteVivi;
            platform::sheet::SheetModel foglio("Grande");
            for (int r = 1; r <= 20000; ++r)
                foglio.set({r, 1}, std::string(200, 'x'));
            conIlFoglio = gByteVivi;
            return foglio;
        },
        contesto));
    qunsetenv("TMPDIR");

    const long long foglio = conIlFoglio - primaDelFoglio;
    // The 20000 cells of 200 characters come to 4,000,000 characters of text alone.
    ASSERT_GT(foglio, 4'000'000) << "the sheet is counted";
    // For a sheet counted at 5,000,000 bytes, less than 500,000 may still be held above the
    // baseline when the opener runs.
    EXPECT_LT(allApertura - primaDelFoglio, foglio / 10) << "the sheet still held when the program starts";
#endif
}

}  // namespace
