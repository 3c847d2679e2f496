// The same qualified name as in PolymorphicFirst.cpp, another virtual interface.
namespace eng {
struct OdrBase {
    virtual ~OdrBase() = default;
};
struct OdrProbe : OdrBase {
    virtual float getDuration() const { return duration; }
    float duration = 0;
};
}  // namespace eng

int second() {
    eng::OdrBase* probe = new eng::OdrProbe;
    float duration = static_cast<eng::OdrProbe*>(probe)->getDuration();
    delete probe;
    return static_cast<int>(duration);
}
