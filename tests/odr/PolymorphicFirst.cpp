// A node-like class with a virtual interface, as two classes named Animation once were.
namespace eng {
struct OdrBase {
    virtual ~OdrBase() = default;
};
struct OdrProbe : OdrBase {
    virtual int getFrames() const { return frames; }
    int frames = 0;
};
}  // namespace eng

int first() {
    eng::OdrBase* probe = new eng::OdrProbe;
    int frames = static_cast<eng::OdrProbe*>(probe)->getFrames();
    delete probe;
    return frames;
}
