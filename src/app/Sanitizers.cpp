// Read only by a sanitized build. Closing the window unloads the graphics driver, whose caches then count as leaks
// of an unknown module, and the desktop's message bus library keeps a buffer for good.
// The sanitizer runtime looks these up by their reserved names.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:<unknown module>\nleak:_dri.so\nleak:libgallium\nleak:libdbus-1\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
