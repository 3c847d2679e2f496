#pragma once

#include "engine/skeleton/CurveTimeline.h"

namespace eng {

// Bone keys of an (x, y) pair; the translate and scale timelines give them meaning.
class VectorTimeline : public CurveTimeline {
public:
    void setFrame(int frame, float time, float x, float y);
    int getBoneIndex() const { return m_boneIndex; }

protected:
    VectorTimeline(int frameCount, int boneIndex);
    // The interpolated pair at `time`; false before the first key.
    bool sample(float time, float& x, float& y) const;

    int m_boneIndex;

private:
    std::vector<float> m_values;  // x, y per key
};

}  // namespace eng
