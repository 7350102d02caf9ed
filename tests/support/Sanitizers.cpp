// The software graphics driver loses a block with every context. Nothing of ours may be listed here.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libgallium\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
