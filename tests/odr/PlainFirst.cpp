// A plain class used only inside one function: optimised builds would drop it before the link.
namespace eng {
struct OdrProbe {
    int count = 0;
};
}  // namespace eng

int first() {
    eng::OdrProbe probe;
    return probe.count;
}
