#pragma once

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/platform/TempDir.h"

namespace dw::test {

// Makes the calling thread write numbers with a decimal comma and dot
// groups (German), for the life of the object, the way a player's LANG or
// LC_NUMERIC would make the C library do. Hosts without the locale compiled
// get it built from the system's locale sources into a folder of the
// test's own (LOCPATH). The environment's LANG and LC_ALL follow, so
// programs started meanwhile run under it too.
class CommaDecimalLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaDecimalLocale() {
        locale_ = newlocale(LC_ALL_MASK, kName, nullptr);
        if (locale_ == nullptr) {
            static platform::test::TempDir built;
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + (built / kName).string() + "' >/dev/null 2>&1";
            // localedef may warn and still write the locale: its status is
            // not the test; newlocale is.
            (void)std::system(command.c_str());
            setenv("LOCPATH", built.path().c_str(), 1);
            // The C library keeps the search path it builds from LOCPATH for
            // the life of the process; programs started under it (the game
            // with the leak check) pass that one block over too.
            const std::filesystem::path suppressions = built / "lsan.supp";
            platform::test::WriteFile(suppressions, "leak:__argz_add_sep\n");
            setenv("LSAN_OPTIONS", ("suppressions=" + suppressions.string()).c_str(), 1);
            locale_ = newlocale(LC_ALL_MASK, kName, nullptr);
        }
        if (locale_ == nullptr) {
            return;
        }
        previous_ = uselocale(locale_);
        const std::lconv* numbers = std::localeconv();
        active_ = numbers != nullptr && std::string(numbers->decimal_point) == ",";
        setenv("LANG", kName, 1);
        setenv("LC_ALL", kName, 1);
    }
    ~CommaDecimalLocale() {
        if (locale_ != nullptr) {
            uselocale(previous_);
            freelocale(locale_);
            unsetenv("LC_ALL");
            unsetenv("LANG");
        }
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // Whether the thread now writes "1,5" for one and a half.
    bool active() const { return active_; }

private:
    locale_t locale_ = nullptr;
    locale_t previous_ = nullptr;
    bool active_ = false;
};

}  // namespace dw::test
