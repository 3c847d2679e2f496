// The same class as in PlainFirst.cpp, defined again as a header would: allowed.
namespace eng {
struct OdrProbe {
    int count = 0;
};
}  // namespace eng

int second() {
    eng::OdrProbe probe;
    return probe.count;
}
