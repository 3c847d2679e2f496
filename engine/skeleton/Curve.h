#pragma once

namespace eng {

// How a value travels from one key to the next: straight, held until the next key, or
// along a Bezier through (0,0), (cx1,cy1), (cx2,cy2), (1,1) with time on x and value on y.
class Curve {
public:
    enum class Type { Linear, Stepped, Bezier };

    static Curve linear() { return Curve(Type::Linear); }
    static Curve stepped() { return Curve(Type::Stepped); }
    // cx1 and cx2 are clamped to 0..1 so that time never runs backwards.
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    Type getType() const { return m_type; }
    // Maps the elapsed fraction of a key interval (0..1) to the fraction of the value change.
    float apply(float percent) const;

private:
    explicit Curve(Type type) : m_type(type) {}

    Type m_type;
    float m_cx1 = 0.f, m_cy1 = 0.f, m_cx2 = 1.f, m_cy2 = 1.f;
};

}  // namespace eng
