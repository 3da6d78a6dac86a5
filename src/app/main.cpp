// The morvessa executable. Its command line grows with the engine; for now it only starts and stops.
#include <cstdio>

int main()
{
    std::puts("morvessa");
    return 0;
}
