// The sanitizers' options of the sanitized tests (KULDO_SANITIZE), built
// into every test program, so that ctest, the listing of the tests at build
// time and a test program started by hand run alike. A report ends the
// program with a failure. Leaks are reported, but for those of the system's
// libraries listed in leaks.supp. The initialisation order of globals is
// checked across files. Options given in ASAN_OPTIONS, UBSAN_OPTIONS or
// LSAN_OPTIONS take the place of these one by one.
extern "C" {

const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" KULDO_LEAK_SUPPRESSIONS ":print_suppressions=0";
}
}
