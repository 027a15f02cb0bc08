// The C library keeps the locale search path it builds from LOCPATH for the
// life of the process (newlocale does not free it); a test that builds its
// own comma-decimal locale hands it that path once. That one block is the
// library's, not the game's, so the leak check passes it over.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}
