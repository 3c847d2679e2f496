#include <cstdio>

int main() {
    std::puts("yumbly: the game is not assembled yet");
    return 0;
}
