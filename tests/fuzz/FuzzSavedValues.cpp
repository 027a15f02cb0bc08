// Fuzz target: the readers of stored values. The input picks a value of any
// type and a range; the reader must give the default, a value inside the
// range, or nothing, and never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/progression/SavedInt.h"
#include "tests/fuzz/QuietLog.h"

namespace {

// Consumes up to four bytes from the front and moves data and size on for the next call. Bytes the
// input lacks stay zero, so an exhausted input yields 0 and a short one still runs.
int TakeInt(const std::uint8_t*& data, std::size_t& size) {
    std::uint32_t v = 0;
    const std::size_t n = size < sizeof v ? size : sizeof v;
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return static_cast<int>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size == 0) {
        return 0;
    }
    const std::uint8_t kind = data[0] % 5;
    ++data;
    --size;
    int low = TakeInt(data, size);
    int high = TakeInt(data, size);
    // The bounds are raw input and may arrive reversed; 9 and 3 become the range 3 to 9.
    if (low > high) {
        std::swap(low, high);
    }
    const int fallback = TakeInt(data, size);
    // Peeks without consuming, so this byte also starts the stored value: for the bool kind, 2
    // stores true under Ignore and 1 stores true under Nearest.
    const bool nearest = size > 0 && (data[0] & 1) != 0;

    engine::Runtime runtime({});
    const std::string key = "Key";
    switch (kind) {
        case 0:
            break;  // absent
        case 1:
            runtime.prefs().Set(key, TakeInt(data, size));
            break;
        case 2:
            runtime.prefs().Set(key, size > 0 && data[0] != 0);
            break;
        case 3:
            runtime.prefs().Set(key, std::string(reinterpret_cast<const char*>(data), size));
            break;
        default:
            runtime.prefs().Set(key, engine::Bytes(data, data + size));
            break;
    }
    const dw::SavedRange range{low, high};
    const dw::OutOfRange rule = nearest ? dw::OutOfRange::Nearest : dw::OutOfRange::Ignore;
    const int read = dw::LoadSavedInt(key, range, rule, fallback, "fuzz");
    // The fallback is drawn independently of the range, so it is exempt: with range 3 to 9 and
    // fallback 20, reading 20 passes and 12 aborts.
    if (read != fallback && !range.Contains(read)) {
        std::abort();
    }
    // This overload has no fallback, so its result is either empty or inside the range.
    if (const auto present = dw::LoadSavedInt(key, range, rule, "fuzz");
        present && !range.Contains(*present)) {
        std::abort();
    }
    return 0;
}
