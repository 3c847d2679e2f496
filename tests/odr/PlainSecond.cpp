// The same qualified name as in PlainFirst.cpp, another field type.
namespace eng {
struct OdrProbe {
    double count = 0;
};
}  // namespace eng

int second() {
    eng::OdrProbe probe;
    return static_cast<int>(probe.count);
}
