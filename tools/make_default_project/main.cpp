// Writes the default project into the folder given on the command line (the
// current folder when none is given).
#include <cstdio>
#include <string>

#include "tools/make_default_project/DefaultProject.h"

int main(int argc, char **argv)
{
    const char *folder = argc > 1 ? argv[1] : ".";
    std::string error;
    if (!WriteDefaultProject(folder, &error)) {
        std::fprintf(stderr, "make_default_project: cannot write %s\n", error.c_str());
        return 1;
    }
    return 0;
}
